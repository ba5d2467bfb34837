#pragma once

#include "controls/PlainButton.h"

#include <QColor>
#include <QPixmap>

// A small flat button that shows a glyph on a solid face. The glyph's
// bottom-left pixel gives its transparent colour, so the face shows through
// its background. Without a glyph of its own it shows the close cross.
// Tab reaches it (a click does not take the focus), a dotted frame along its
// edge in the glyph's colour marks the focus, and Space presses it. Having no
// caption, it is named by its hint to screen readers.
class TLMDSpeedButton : public PlainButton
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

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void nameAfterHint();

    QColor m_color;
    QPixmap m_glyph;
    QPixmap m_shownGlyph;
    // The hint last given as the accessible name; a name set by hand differs.
    QString m_hintName;
};
