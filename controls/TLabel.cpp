/*
 * A QLabel that shows plain text and fills its own background unless made transparent. setText,
 * setAutoSize and font changes all end in fitToText, which resizes to sizeHint only while autoSize
 * is on.
 */
#include "controls/TLabel.h"

#include "controls/Painting.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent) : TLabel(QString(), parent) {}

TLabel::TLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    // Names and answers typed by the user must never be read as markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    QLabel::setText(text);
}

void TLabel::setText(const QString &text)
{
    // Equal text returns early, with no resize.
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    fitToText();
}

void TLabel::setTransparent(bool transparent)
{
    Painting::setTransparent(this, transparent);
}

QColor TLabel::textColor() const
{
    return Painting::textColor(this);
}

void TLabel::setTextColor(const QColor &color)
{
    Painting::setTextColor(this, color);
}

QColor TLabel::backgroundColor() const
{
    return palette().color(backgroundRole());
}

void TLabel::setBackgroundColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(backgroundRole(), color);
    setPalette(colors);
}

void TLabel::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    fitToText();
}

void TLabel::changeEvent(QEvent *event)
{
    // The base takes in the new font first, so fitToText measures with it.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::fitToText()
{
    // resize leaves the top-left corner where it is.
    if (m_autoSize)
        resize(sizeHint());
}
