#pragma once

#include "controls/PlainButton.h"

#include <QColor>

// A caption that is pressed as a button is: the one that shows the
// chronometer again and the results window's link-like commands. It looks
// just as a TLabel of the same settings does (plain text as typed, on its
// own background or straight over what lies behind it) and marks the focus
// with a dotted frame.
class LabelButton : public PlainButton
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit LabelButton(QWidget *parent = nullptr);
    explicit LabelButton(const QString &text, QWidget *parent = nullptr);

    // Hides QAbstractButton::setText so that an auto-sized caption follows
    // its text.
    void setText(const QString &text);

    // As a label's: where the text sits, and the room kept round it.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int margin() const { return m_margin; }
    void setMargin(int margin);

    // An opaque caption fills its box with its parent's colour first.
    bool isTransparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent);
    QColor textColor() const;
    void setTextColor(const QColor &color);

    // Keeps the box the size of its text, top-left corner fixed.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text's box and flags, as a label lays them out.
    QRect textBox() const;
    int textFlags() const;
    void textChanged();

    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int m_margin = 0;
    bool m_autoSize = false;
};
