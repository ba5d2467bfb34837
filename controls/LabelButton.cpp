/*
 * Lays out a pressable caption as a label does: the text flags and the margin-inset box place the
 * text, and sizeHint measures it with the same flags. Changes to text, margin, font or auto-size
 * all go through textChanged, which renews the layout, resizes to the hint when auto-sizing, and
 * repaints; alignment only repaints. Colour and transparency live in the palette and autofill
 * flag, through Painting.
 */
#include "controls/LabelButton.h"

#include "controls/Painting.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

LabelButton::LabelButton(QWidget *parent) : LabelButton(QString(), parent) {}

LabelButton::LabelButton(const QString &text, QWidget *parent) : PlainButton(parent)
{
    // A caption's colours: its opaque box is filled with its parent's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    // The base setter is called directly, since auto-size starts off and there is nothing to
    // resize yet.
    QAbstractButton::setText(text);
}

void LabelButton::setText(const QString &text)
{
    if (text == this->text())
        return;
    QAbstractButton::setText(text);
    textChanged();
}

void LabelButton::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void LabelButton::setMargin(int margin)
{
    if (margin == m_margin)
        return;
    m_margin = margin;
    textChanged();
}

void LabelButton::setTransparent(bool transparent)
{
    Painting::setTransparent(this, transparent);
}

QColor LabelButton::textColor() const
{
    return Painting::textColor(this);
}

void LabelButton::setTextColor(const QColor &color)
{
    Painting::setTextColor(this, color);
}

void LabelButton::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    textChanged();
}

// A label's plain text: its lines as typed, tabs expanded, left to right.
int LabelButton::textFlags() const
{
    return int(m_alignment) | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
}

QRect LabelButton::textBox() const
{
    return contentsRect().adjusted(m_margin, m_margin, -m_margin, -m_margin);
}

QSize LabelButton::sizeHint() const
{
    // Measured without centring, as a label measures, so that halving
    // leaves no pixel behind.
    const int flags = textFlags() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QMargins contents = contentsMargins();
    // Text wraps within 2000 pixels less margins and contents margins: a margin of 2 with no
    // contents margins leaves 1996.
    const int room = 2000 - 2 * m_margin - contents.left() - contents.right();
    const QRect text = fontMetrics().boundingRect(0, 0, room, 2000, flags, this->text());
    // The margins are added back on each side, and the result never drops below the minimum size.
    return (text.size() + QSize(2 * m_margin, 2 * m_margin) +
            QSize(contents.left() + contents.right(), contents.top() + contents.bottom()))
        .expandedTo(minimumSize());
}

QSize LabelButton::minimumSizeHint() const
{
    // A minimum equal to the hint keeps a layout from squeezing the caption below its text.
    return sizeHint();
}

void LabelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, textBox(), textFlags(), option.palette, isEnabled(), text(),
                          foregroundRole());
    if (hasFocus())
        Painting::focusFrame(painter, rect().adjusted(1, 1, -1, -1), textColor());
}

void LabelButton::changeEvent(QEvent *event)
{
    PlainButton::changeEvent(event);
    // A new font changes the measured text, so size and layout follow.
    if (event->type() == QEvent::FontChange)
        textChanged();
}

void LabelButton::textChanged()
{
    updateGeometry();
    if (m_autoSize)
        resize(sizeHint());
    update();
}
