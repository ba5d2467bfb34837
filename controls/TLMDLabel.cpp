/*
 * Keeps all drawing state (text, alignment, effect, colours, transparency and background) in one
 * Face value, so that the static faceSize, drawFace and drawEffectText can draw the same caption
 * in any widget given that widget and a Face. Every setter returns early on an equal value. Those
 * that change the text's size (text, effect, auto-size, font) go through textChanged, which
 * resizes, refreshes the layout and repaints. The others only repaint. drawEffectText draws the
 * text up to three times at offsets of 0 to 2 pixels, later layers over earlier ones.
 */
#include "controls/TLMDLabel.h"

#include "controls/Painting.h"

#include <QAccessible>
#include <QPainter>

TLMDLabel::TLMDLabel(QWidget *parent) : TLMDLabel(QString(), parent) {}

TLMDLabel::TLMDLabel(const QString &text, QWidget *parent) : QWidget(parent)
{
    m_face.text = text;
    m_face.colors = defaultColors();
}

TLMDLabel::EffectColors TLMDLabel::defaultColors()
{
    return {Qt::black, Painting::lightEdge(), Painting::darkEdge(), QColor()};
}

void TLMDLabel::setText(const QString &text)
{
    if (text == m_face.text)
        return;
    m_face.text = text;
    // Runs before the accessibility event, so the new size and repaint are already queued when
    // screen readers hear of the change.
    textChanged();
    // The text is the accessible name unless one is set: screen readers follow it.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TLMDLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_face.alignment)
        return;
    m_face.alignment = alignment;
    update();
}

void TLMDLabel::setTextEffect(TextEffect effect)
{
    if (effect == m_face.effect)
        return;
    m_face.effect = effect;
    textChanged();
}

void TLMDLabel::setTextColor(const QColor &color)
{
    if (color == m_face.colors.text)
        return;
    m_face.colors.text = color;
    update();
}

void TLMDLabel::setLightColor(const QColor &color)
{
    if (color == m_face.colors.light)
        return;
    m_face.colors.light = color;
    update();
}

void TLMDLabel::setShadowColor(const QColor &color)
{
    if (color == m_face.colors.shadow)
        return;
    m_face.colors.shadow = color;
    update();
}

void TLMDLabel::setTransparent(bool transparent)
{
    if (transparent == m_face.transparent)
        return;
    m_face.transparent = transparent;
    // An opaque label covers its box, so a repaint of its text (the ticking
    // chronometer) leaves what lies beneath alone.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TLMDLabel::setBackgroundColor(const QColor &color)
{
    if (color == m_face.background)
        return;
    m_face.background = color;
    update();
}

void TLMDLabel::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    textChanged();
}

QSize TLMDLabel::sizeHint() const
{
    return faceSize(this, m_face);
}

QSize TLMDLabel::faceSize(const QWidget *widget, const Face &face)
{
    const QFontMetrics metrics = widget->fontMetrics();
    // Example: a 40 x 13 text, a font height of 15 and Shadow (reach 1) give 41 x 16.
    const int reach = effectOffset(face.effect);
    // An empty QRect with AlignLeft measures the text unwrapped, one line per newline.
    const QSize text = metrics.boundingRect(QRect(), Qt::AlignLeft, face.text).size();
    return QSize(text.width() + reach, std::max(text.height(), metrics.height()) + reach);
}

int TLMDLabel::effectOffset(TextEffect effect)
{
    switch (effect) {
    case NoEffect:
        return 0;
    case Raised:
    case Shadow:
        return 1;
    case ParentColorRaised:
        return 2;
    }
    // Reached only for a value outside the enum, which then gets no reach.
    return 0;
}

void TLMDLabel::drawEffectText(QPainter &painter, const QRect &box, Qt::Alignment alignment,
                               const QString &text, TextEffect effect, const EffectColors &colors)
{
    const int reach = effectOffset(effect);
    // The box loses the reach on its right and bottom, so that the offset layers stay inside it. A
    // 50 x 20 box with ParentColorRaised places the text in 48 x 18, and its +2 shadow ends at the
    // box's edge.
    const QRect place = box.adjusted(0, 0, -reach, -reach);
    const int flags = int(alignment);
    auto layer = [&](int offset, const QColor &color) {
        painter.setPen(color);
        painter.drawText(place.translated(offset, offset), flags, text);
    };
    // The order of the layers matters. In ParentColorRaised the background layer at +1 paints over
    // the middle of the light and shadow strokes, leaving only their outer edges.
    switch (effect) {
    case NoEffect:
        layer(0, colors.text);
        break;
    case Raised:
        layer(0, colors.light);
        layer(1, colors.text);
        break;
    case Shadow:
        layer(1, colors.shadow);
        layer(0, colors.text);
        break;
    case ParentColorRaised:
        layer(2, colors.shadow);
        layer(0, colors.light);
        layer(1, colors.background);
        break;
    }
}

void TLMDLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFace(painter, this, m_face);
}

void TLMDLabel::drawFace(QPainter &painter, const QWidget *widget, const Face &face)
{
    // A background is worked out even for a transparent face, because the ParentColorRaised middle
    // layer needs a colour that matches what lies behind.
    const QColor background = !face.transparent && face.background.isValid()
                                  ? face.background
                                  : Painting::parentBackground(widget);
    if (!face.transparent)
        painter.fillRect(widget->rect(), background);
    painter.setFont(widget->font());
    EffectColors colors = face.colors;
    // The background is replaced on every draw, so the value stored in the face is never used
    // here.
    colors.background = background;
    drawEffectText(painter, widget->rect(), face.alignment, face.text, face.effect, colors);
}

void TLMDLabel::changeEvent(QEvent *event)
{
    // The size depends on the font metrics, so a font change resizes the label as a text change
    // does.
    if (event->type() == QEvent::FontChange)
        textChanged();
    QWidget::changeEvent(event);
}

void TLMDLabel::textChanged()
{
    // resize keeps the top-left corner. It comes before updateGeometry, so the layout reads the
    // new hint.
    if (m_autoSize)
        resize(sizeHint());
    updateGeometry();
    update();
}
