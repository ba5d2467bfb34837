#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A plain opaque panel with an optional one-pixel bevel. It keeps the presses
// made on it; a panel that is pressed as a button is (the chronometer) is a
// PanelButton, which looks the same.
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

    // Gives `panel` the background `color`, which its children read from the
    // palette.
    static void colourPanel(QWidget *panel, const QColor &color);
    // Fills the whole of `panel` with `color` (its parent's when invalid) and
    // draws `bevel` along its edges.
    static void paintPanel(QPainter &painter, const QWidget *panel, const QColor &color,
                           Bevel bevel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    Bevel m_bevel = NoBevel;
};
