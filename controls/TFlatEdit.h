#pragma once

#include <QColor>
#include <QLineEdit>

// A single-line edit with a flat one-pixel frame instead of a sunken border,
// white whether focused or not, and no limit on the length of its text.
class TFlatEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)

public:
    static constexpr QColor DefaultFrameColor{160, 150, 131}; // 8623776 as 0x00BBGGRR

    explicit TFlatEdit(QWidget *parent = nullptr);

    QColor frameColor() const { return m_frameColor; }
    void setFrameColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_frameColor;
};
