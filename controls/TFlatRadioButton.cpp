/*
 * A QAbstractButton painted as a flat radio button, keeping exclusivity and arrow-key movement
 * among its parent's flat radio children by hand. Any path to checked, whether a click, an arrow
 * key or setChecked, emits toggled, which unchecks the siblings; nextCheckState keeps a click from
 * unchecking. Arrow keys go through group, which lists the reachable siblings in reading order,
 * and moveChoice, which focuses and clicks the next one.
 */
#include "controls/TFlatRadioButton.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

TFlatRadioButton::TFlatRadioButton(QWidget *parent) : TFlatRadioButton(QString(), parent) {}

TFlatRadioButton::TFlatRadioButton(const QString &text, QWidget *parent)
    : QAbstractButton(parent), m_frameColor(DefaultFrameColor), m_downColor(DefaultDownColor)
{
    setText(text);
    setCheckable(true);
    // Exclusivity is kept by hand: Qt's own would also reach radio buttons of
    // other kinds on the same parent.
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            uncheckSiblings();
    });
}

void TFlatRadioButton::setFrameColor(const QColor &color)
{
    if (color == m_frameColor)
        return;
    m_frameColor = color;
    update();
}

void TFlatRadioButton::setDownColor(const QColor &color)
{
    if (color == m_downColor)
        return;
    m_downColor = color;
    update();
}

QSize TFlatRadioButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The box rows need 3 + 10 + 4 = 17 pixels, so a font 13 pixels high still yields a height of
    // 17.
    return QSize(CaptionLeft + metrics.horizontalAdvance(text()) + 2,
                 std::max(BoxTop + BoxSize + 4, metrics.height() + 2));
}

QRect TFlatRadioButton::captionRect() const
{
    return QRect(CaptionLeft, 0, std::max(0, width() - CaptionLeft), height());
}

void TFlatRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Whole pixels at the classic density, smooth curves on denser screens.
    const bool smooth = painter.device()->devicePixelRatioF() > 1.0;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    const QRect box(BoxLeft, BoxTop, BoxSize, BoxSize);
    // (10 - 4) / 2 = 3, so the 4-pixel dot covers x 4 to 7 and y 6 to 9.
    const int inset = (BoxSize - DotSize) / 2;
    const QRect dot = box.adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(m_frameColor, 1));
    painter.setBrush(isDown() ? m_downColor : QColor(Qt::white));
    // Smooth: inset by half a pixel so the 1-pixel pen, centred on the outline, stays within the
    // 10-pixel box. Whole pixels: an outline with a 1-pixel pen reaches one pixel past the rect's
    // right and bottom, so a 9 by 9 rect fills 10.
    if (smooth)
        painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    else
        painter.drawEllipse(box.adjusted(0, 0, -1, -1));
    if (isChecked()) {
        if (smooth) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QRectF(dot));
        } else {
            // At this size a round dot is a square without its corners.
            painter.fillRect(dot.adjusted(1, 0, -1, 0), Qt::black);
            // With the rectangle before it, a 2 by 4 and a 4 by 2 fill make a plus shape of 12
            // pixels.
            painter.fillRect(dot.adjusted(0, 1, 0, -1), Qt::black);
        }
    }
    // Turned off so the caption and focus frame land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(captionRect(), flags, text());
    if (hasFocus()) {
        QRect focus = painter.boundingRect(captionRect(), flags, text()).adjusted(-1, 0, 1, 0);
        // Kept within the widget's last pixel row and column, where a 1-pixel pen on the rect's
        // edge still lands.
        focus = focus.intersected(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focus);
    }
}

void TFlatRadioButton::keyPressEvent(QKeyEvent *event)
{
    // Only the keypad modifier is allowed, so keypad arrows move the choice while arrows with
    // Shift or Ctrl go to the base class.
    if (!(event->modifiers() & ~Qt::KeypadModifier)) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveChoice(+1);
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveChoice(-1);
            return;
        default:
            break;
        }
    }
    QAbstractButton::keyPressEvent(event);
}

// The flat radio buttons of the same parent that can take the keyboard, in
// reading order.
QList<TFlatRadioButton *> TFlatRadioButton::group() const
{
    QList<TFlatRadioButton *> buttons;
    if (!parent())
        return buttons;
    const auto siblings = parent()->findChildren<TFlatRadioButton *>(Qt::FindDirectChildrenOnly);
    for (TFlatRadioButton *button : siblings)
        if (button == this || (button->isVisibleTo(parentWidget()) && button->isEnabled()))
            buttons.append(button);
    // Rows first, then columns; stable, so buttons at the same spot keep findChildren's order.
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto *a, const auto *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return buttons;
}

void TFlatRadioButton::moveChoice(int step)
{
    const auto buttons = group();
    const qsizetype here = buttons.indexOf(const_cast<TFlatRadioButton *>(this));
    if (here < 0 || buttons.size() < 2)
        return;
    // Adding the size keeps the index non-negative: with 3 buttons, a step of -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2.
    TFlatRadioButton *next = buttons.at((here + step + buttons.size()) % buttons.size());
    next->setFocus(Qt::OtherFocusReason);
    // click runs nextCheckState, whose check unchecks the previous choice through toggled.
    next->click();
}

void TFlatRadioButton::nextCheckState()
{
    // A click only ever checks: a radio button is unchecked by its siblings.
    if (!isChecked())
        setChecked(true);
}

void TFlatRadioButton::uncheckSiblings()
{
    if (!parent())
        return;
    const auto siblings = parent()->findChildren<TFlatRadioButton *>(Qt::FindDirectChildrenOnly);
    // Every flat sibling is reached here, including the hidden or disabled ones that group leaves
    // out.
    for (TFlatRadioButton *sibling : siblings) {
        if (sibling != this && sibling->isChecked())
            sibling->setChecked(false);
    }
}
