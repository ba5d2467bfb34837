#pragma once

#include "controls/ClickTracker.h"

#include <QColor>
#include <QWidget>

// A plain opaque panel with an optional one-pixel bevel.
class TPanel : public QWidget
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

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    Bevel m_bevel = NoBevel;
    ClickTracker m_click;
};
