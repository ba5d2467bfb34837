#pragma once

#include "controls/PlainButton.h"

#include <QColor>

// A plain opaque panel with an optional one-pixel bevel. Given a focus
// policy it is a control too, pressed as a button is, and a dotted frame
// marks the focus.
class TPanel : public PlainButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(Bevel bevel READ bevel WRITE setBevel)

public:
    enum Bevel { NoBevel, Lowered, Raised };
    Q_ENUM(Bevel)

    explicit TPanel(QWidget *parent = nullptr);

    // The background; without one set, the panel takes its parent's colour.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    Bevel bevel() const { return m_bevel; }
    void setBevel(Bevel bevel);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    Bevel m_bevel = NoBevel;
};
