/*
 * Draws a face path, a rectangle or an ellipse inside faceRect, and paints the same path moved by
 * the shadow depth beneath it. faceRect shrinks the widget by the depth so that both fit. hitTest
 * tests the face and its shadow. It decides both presses (through hitButton) and hover (through
 * mouseMoveEvent). isHot joins hover with the pressed state to choose the face colour.
 */
#include "controls/TLMDShapeButton.h"

#include "controls/ColorRef.h"
#include "controls/Painting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TLMDShapeButton::TLMDShapeButton(QWidget *parent)
    : PlainButton(parent), m_face(ColorRef::toColor(ColorRef::clBtnFace)), m_hot(m_face),
      m_shadow(Painting::darkEdge())
{
    setFocusPolicy(Qt::TabFocus);
    // Tracking delivers mouse moves with no button held, which hover needs.
    setMouseTracking(true);
}

void TLMDShapeButton::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void TLMDShapeButton::setText(const QString &text)
{
    PlainButton::setText(text);
    // Drops any shortcut the base setText took from an '&' in the caption.
    setShortcut({});
}

void TLMDShapeButton::setFaceColor(const QColor &color)
{
    if (color == m_face)
        return;
    m_face = color;
    update();
}

void TLMDShapeButton::setHotColor(const QColor &color)
{
    if (color == m_hot)
        return;
    m_hot = color;
    update();
}

void TLMDShapeButton::setShadowColor(const QColor &color)
{
    if (color == m_shadow)
        return;
    m_shadow = color;
    update();
}

void TLMDShapeButton::setShadowDepth(int depth)
{
    // A depth outside 0 to 50 is ignored without notice.
    if (depth == m_depth || depth < 0 || depth > 50)
        return;
    m_depth = depth;
    update();
}

void TLMDShapeButton::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
}

void TLMDShapeButton::setTextEffect(TLMDLabel::TextEffect effect)
{
    if (effect == m_effect)
        return;
    m_effect = effect;
    update();
}

bool TLMDShapeButton::isHot() const
{
    return isEnabled() && (m_hovered || isDown());
}

QRect TLMDShapeButton::faceRect() const
{
    // Example: 100 x 40 with depth 6 gives a 94 x 34 face at the origin. The clamp gives an empty
    // face when the widget is smaller than the depth.
    return QRect(0, 0, std::max(0, width() - m_depth), std::max(0, height() - m_depth));
}

QPainterPath TLMDShapeButton::facePath() const
{
    QPainterPath path;
    if (m_shape == Ellipse)
        path.addEllipse(QRectF(faceRect()));
    else
        path.addRect(QRectF(faceRect()));
    return path;
}

QRect TLMDShapeButton::focusRect() const
{
    const QRect face = faceRect();
    if (m_shape == Rectangle)
        return face.adjusted(3, 3, -4, -4);
    // The largest box of the face's proportions that fits in the ellipse.
    const double inset = (1.0 - 1.0 / std::sqrt(2.0)) / 2.0;
    // Example: a 94 x 34 face gives an inset of about 0.146, so dx = 15 and dy = 6, and a frame at
    // (15, 6), 63 x 21.
    const int dx = int(std::ceil(face.width() * inset)) + 1;
    const int dy = int(std::ceil(face.height() * inset)) + 1;
    return face.adjusted(dx, dy, -dx - 1, -dy - 1);
}

bool TLMDShapeButton::hitTest(const QPointF &pos) const
{
    const QPainterPath face = facePath();
    // Moving the point back by the depth tests it against the shadow path.
    return face.contains(pos) || face.contains(pos - QPointF(m_depth, m_depth));
}

bool TLMDShapeButton::hitButton(const QPoint &pos) const
{
    // Outside its shape the button is see-through: a press there is left
    // for what lies behind it.
    return hitTest(pos);
}

void TLMDShapeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPainterPath face = facePath();
    if (m_shape == Ellipse)
        painter.setRenderHint(QPainter::Antialiasing);
    // The shadow is painted first, so the face covers their overlap.
    painter.fillPath(face.translated(m_depth, m_depth), m_shadow);
    const QColor faceColor = isHot() ? m_hot : m_face;
    painter.fillPath(face, faceColor);

    painter.setFont(font());
    TLMDLabel::EffectColors colors{m_textColor, Painting::lightEdge(), Painting::darkEdge(),
                                   faceColor};
    const int reach = TLMDLabel::effectOffset(m_effect);
    // The rect is grown by the reach that drawEffectText takes off, so the text centres in exactly
    // the face. The face colour, passed as the background, hides the middle layer of
    // ParentColorRaised.
    TLMDLabel::drawEffectText(painter, faceRect().adjusted(0, 0, reach, reach), Qt::AlignCenter,
                              text(), m_effect, colors);

    if (hasFocus()) {
        // Without smoothing, and with a cosmetic one-pixel pen, the dots fall on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen dotted(m_textColor, 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focusRect());
    }
}

void TLMDShapeButton::mouseMoveEvent(QMouseEvent *event)
{
    // Hover follows the shape, not the widget's rectangle.
    setHovered(hitTest(event->position()));
    PlainButton::mouseMoveEvent(event);
}

void TLMDShapeButton::leaveEvent(QEvent *event)
{
    setHovered(false);
    PlainButton::leaveEvent(event);
}

void TLMDShapeButton::setHovered(bool hovered)
{
    // The cursor and a repaint change only when the hover state does.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (hovered)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}
