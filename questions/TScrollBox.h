#pragma once

#include <QScrollArea>

class SmoothScrollBar;

// The question area: a borderless white scroll area with a flat, gliding
// vertical scroll bar and never a horizontal one.
class TScrollBox : public QScrollArea
{
    Q_OBJECT

public:
    explicit TScrollBox(QWidget *parent = nullptr);

    SmoothScrollBar *smoothBar() const { return m_bar; }

private:
    SmoothScrollBar *m_bar;
};
