#pragma once

#include "controls/PlainButton.h"
#include "controls/TPanel.h"

// A panel that is pressed as a button is: the chronometer. It looks just as
// a TPanel of the same settings does, in a panel's colours rather than a
// button's (its captions take them), and a dotted frame marks the focus.
class PanelButton : public PlainButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(TPanel::Bevel bevel READ bevel WRITE setBevel)

public:
    explicit PanelButton(QWidget *parent = nullptr);

    // As a TPanel's: the background (the parent's when none is set) and the bevel.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    TPanel::Bevel bevel() const { return m_bevel; }
    void setBevel(TPanel::Bevel bevel);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    TPanel::Bevel m_bevel = TPanel::NoBevel;
};
