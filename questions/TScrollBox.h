#pragma once

#include "controls/Accessibility.h"

#include <QScrollArea>

class SmoothScrollBar;

// The question area: a borderless white scroll area with a flat, gliding
// vertical scroll bar and never a horizontal one.
//
// Whatever gives a control inside it the keyboard focus (an arrow key, Tab,
// a click, a screen reader), the area glides until that control's question
// is in view, so an answer never changes out of sight. Page Up and Page Down
// glide by a page, Home and End to the top and to the bottom.
//
// To screen readers the box, its scroll bar included, is hidden and empty for
// as long as its content is hidden from them (the questions while covered).
class TScrollBox : public QScrollArea, public AccessibleControl
{
    Q_OBJECT

public:
    explicit TScrollBox(QWidget *parent = nullptr);

    SmoothScrollBar *smoothBar() const { return m_bar; }

    // Glides until `control`, inside the area, is in view: with the whole of
    // its question where that fits, the least distance either way.
    void glideIntoView(QWidget *control);

    QAccessibleInterface *createAccessibleInterface() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    SmoothScrollBar *m_bar;
};
