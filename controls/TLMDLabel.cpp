#include "controls/TLMDLabel.h"

#include "controls/Painting.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TLMDLabel::TLMDLabel(QWidget *parent) : TLMDLabel(QString(), parent) {}

TLMDLabel::TLMDLabel(const QString &text, QWidget *parent)
    : PlainButton(parent),
      m_text(text), m_colors{Qt::black, Painting::lightEdge(), Painting::darkEdge(), QColor()}
{
    keepWidgetDefaults();
}

void TLMDLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    textChanged();
    // The text is the accessible name unless one is set: screen readers follow it.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TLMDLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TLMDLabel::setTextEffect(TextEffect effect)
{
    if (effect == m_effect)
        return;
    m_effect = effect;
    textChanged();
}

void TLMDLabel::setTextColor(const QColor &color)
{
    if (color == m_colors.text)
        return;
    m_colors.text = color;
    update();
}

void TLMDLabel::setLightColor(const QColor &color)
{
    if (color == m_colors.light)
        return;
    m_colors.light = color;
    update();
}

void TLMDLabel::setShadowColor(const QColor &color)
{
    if (color == m_colors.shadow)
        return;
    m_colors.shadow = color;
    update();
}

void TLMDLabel::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    // An opaque label covers its box, so a repaint of its text (the ticking
    // chronometer) leaves what lies beneath alone.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TLMDLabel::setBackgroundColor(const QColor &color)
{
    if (color == m_background)
        return;
    m_background = color;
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
    const int reach = effectOffset(m_effect);
    const QSize text = fontMetrics().boundingRect(QRect(), Qt::AlignLeft, m_text).size();
    return QSize(text.width() + reach, std::max(text.height(), fontMetrics().height()) + reach);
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
    return 0;
}

void TLMDLabel::drawEffectText(QPainter &painter, const QRect &box, Qt::Alignment alignment,
                               const QString &text, TextEffect effect, const EffectColors &colors)
{
    const int reach = effectOffset(effect);
    const QRect place = box.adjusted(0, 0, -reach, -reach);
    const int flags = int(alignment);
    auto layer = [&](int offset, const QColor &color) {
        painter.setPen(color);
        painter.drawText(place.translated(offset, offset), flags, text);
    };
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
    const QColor background = shownBackground();
    if (!m_transparent)
        painter.fillRect(rect(), background);
    painter.setFont(font());
    EffectColors colors = m_colors;
    colors.background = background;
    drawEffectText(painter, rect(), m_alignment, m_text, m_effect, colors);
}

void TLMDLabel::mousePressEvent(QMouseEvent *event)
{
    // Unbound labels let presses through to what they stand on.
    if (isSignalConnected(QMetaMethod::fromSignal(&TLMDLabel::clicked)))
        PlainButton::mousePressEvent(event);
    else
        event->ignore();
}

void TLMDLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        textChanged();
    PlainButton::changeEvent(event);
}

QColor TLMDLabel::shownBackground() const
{
    if (!m_transparent && m_background.isValid())
        return m_background;
    return Painting::parentBackground(this);
}

void TLMDLabel::textChanged()
{
    if (m_autoSize)
        resize(sizeHint());
    updateGeometry();
    update();
}
