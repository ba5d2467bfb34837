#pragma once

#include <QWidget>

// The box a hint is shown in: white with a thin black frame, a coloured band
// with a small arrow down its left side, and the text word-wrapped to keep
// the box at most MaxWidth pixels wide.
class TFlatHintWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxWidth = 200;
    static constexpr int BandWidth = 14;

    explicit TFlatHintWindow(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Sets the text and resizes the box to fit it.
    void setText(const QString &text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    static int textFlags();

    QString m_text;
};
