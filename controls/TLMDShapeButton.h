#pragma once

#include "controls/PlainButton.h"
#include "controls/TLMDLabel.h"

#include <QColor>
#include <QPainterPath>

// A button drawn as a flat rectangle or ellipse standing over a solid shadow
// of the same shape. Outside its shape it is see-through, to the eye and to
// the mouse. Tab reaches it (a click does not take the focus), a dotted frame
// in the caption's colour marks the focus, and Space presses it.
class TLMDShapeButton : public PlainButton
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    // Shadows the button's own, so that a form's caption goes through setText below.
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor hotColor READ hotColor WRITE setHotColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int shadowDepth READ shadowDepth WRITE setShadowDepth)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(TLMDLabel::TextEffect textEffect READ textEffect WRITE setTextEffect)

public:
    enum Shape { Rectangle, Ellipse };
    Q_ENUM(Shape)

    static constexpr int DefaultShadowDepth = 6;

    explicit TLMDShapeButton(QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    // The caption is drawn as written: an '&' in it is a character, not a
    // keyboard shortcut.
    void setText(const QString &text);

    // Face colour when idle.
    QColor faceColor() const { return m_face; }
    void setFaceColor(const QColor &color);
    // Face colour under the mouse or while pressed.
    QColor hotColor() const { return m_hot; }
    void setHotColor(const QColor &color);
    QColor shadowColor() const { return m_shadow; }
    void setShadowColor(const QColor &color);
    // How far the shadow lies right and down from the face, 0 to 50.
    int shadowDepth() const { return m_depth; }
    void setShadowDepth(int depth);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    TLMDLabel::TextEffect textEffect() const { return m_effect; }
    void setTextEffect(TLMDLabel::TextEffect effect);

    bool isHot() const;
    // The box of the face; the shadow is the same box moved by shadowDepth.
    QRect faceRect() const;
    // Whether a point in widget coordinates lies on the face or its shadow.
    bool hitTest(const QPointF &pos) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPainterPath facePath() const;
    // Where the focus frame goes: inside the face, clear of its edge.
    QRect focusRect() const;
    void setHovered(bool hovered);

    Shape m_shape = Rectangle;
    QColor m_face;
    QColor m_hot;
    QColor m_shadow;
    int m_depth = DefaultShadowDepth;
    QColor m_textColor = Qt::black;
    TLMDLabel::TextEffect m_effect = TLMDLabel::NoEffect;
    bool m_hovered = false;
};
