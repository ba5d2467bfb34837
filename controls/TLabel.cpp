#include "controls/TLabel.h"

#include "controls/Painting.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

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
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    fitToText();
}

void TLabel::setTransparent(bool transparent)
{
    if (transparent == isTransparent())
        return;
    setAutoFillBackground(!transparent);
    update();
}

QColor TLabel::textColor() const
{
    return palette().color(foregroundRole());
}

void TLabel::setTextColor(const QColor &color)
{
    if (color == textColor())
        return;
    QPalette colors = palette();
    colors.setColor(foregroundRole(), color);
    setPalette(colors);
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

void TLabel::mousePressEvent(QMouseEvent *event)
{
    // Unbound labels let presses through to what they stand on.
    m_mouseDown = event->button() == Qt::LeftButton &&
                  isSignalConnected(QMetaMethod::fromSignal(&TLabel::clicked));
    if (m_mouseDown)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_mouseDown) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // Dragged off before the release: no click, as on a button.
    m_mouseDown = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        Painting::focusFrame(painter, rect().adjusted(1, 1, -1, -1), textColor());
    }
}

// Space clicks on release, as on a button; any other key is the label's.
void TLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        m_spaceDown = true;
}

void TLabel::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    if (std::exchange(m_spaceDown, false))
        emit clicked();
}

// A press the focus leaves is dropped, like a mouse press dragged off.
void TLabel::focusOutEvent(QFocusEvent *event)
{
    m_spaceDown = false;
    QLabel::focusOutEvent(event);
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::fitToText()
{
    if (m_autoSize)
        resize(sizeHint());
}
