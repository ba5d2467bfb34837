#pragma once

#include <QAbstractButton>
#include <QColor>

// A flat radio button: a small round box with a dot when checked, and the
// caption to its right. Checking one unchecks the other flat radio buttons
// of the same parent. The arrow keys move the choice among them (the focus
// and the check together) in reading order, wrapping at both ends; each keeps
// its own place in the tab order.
class TFlatRadioButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)
    Q_PROPERTY(QColor downColor READ downColor WRITE setDownColor)

public:
    static constexpr QColor DefaultFrameColor{160, 150, 131}; // 8623776 as 0x00BBGGRR
    static constexpr QColor DefaultDownColor{217, 214, 197};  // 12965593 as 0x00BBGGRR
    // The round box: its left, top and diameter.
    static constexpr int BoxLeft = 1;
    static constexpr int BoxTop = 3;
    static constexpr int BoxSize = 10;
    static constexpr int DotSize = 4;
    static constexpr int CaptionLeft = 15;

    explicit TFlatRadioButton(QWidget *parent = nullptr);
    explicit TFlatRadioButton(const QString &text, QWidget *parent = nullptr);

    QColor frameColor() const { return m_frameColor; }
    void setFrameColor(const QColor &color);
    // Fill of the box while the left button is held down on it.
    QColor downColor() const { return m_downColor; }
    void setDownColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void nextCheckState() override;

private:
    QList<TFlatRadioButton *> group() const;
    void moveChoice(int step);
    void uncheckSiblings();
    QRect captionRect() const;

    QColor m_frameColor;
    QColor m_downColor;
};
