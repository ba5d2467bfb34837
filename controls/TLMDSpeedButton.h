#pragma once

#include "controls/ClickTracker.h"
#include "controls/SpaceTracker.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A small flat button that shows a glyph on a solid face. The glyph's
// bottom-left pixel gives its transparent colour, so the face shows through
// its background. Without a glyph of its own it shows the close cross.
// Tab reaches it (a click does not take the focus), a dotted frame along its
// edge in the glyph's colour marks the focus, and Space presses it.
class TLMDSpeedButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QPixmap glyph READ glyph WRITE setGlyph)

public:
    explicit TLMDSpeedButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QPixmap glyph() const { return m_glyph; }
    void setGlyph(const QPixmap &glyph);

    // The 10 x 9 white cross on a dark background of the title strips.
    static QPixmap closeGlyph();

    QSize sizeHint() const override;

public slots:
    // What a mouse click does, for screen readers and other assistive tools.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor m_color;
    QPixmap m_glyph;
    QPixmap m_shownGlyph;
    ClickTracker m_click;
    SpaceTracker m_space;
};
