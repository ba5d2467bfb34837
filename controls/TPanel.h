#pragma once

#include "controls/ClickTracker.h"
#include "controls/SpaceTracker.h"

#include <QColor>
#include <QWidget>

// A plain opaque panel with an optional one-pixel bevel. Given a focus
// policy it is a control too: Space clicks it, the way it clicks a button,
// and a dotted frame marks the focus.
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

public slots:
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    Bevel m_bevel = NoBevel;
    ClickTracker m_click;
    SpaceTracker m_space;
};
