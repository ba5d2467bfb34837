#pragma once

#include "controls/Accessibility.h"

#include <QScrollArea>

class SmoothScrollBar;

// The question area: a borderless white scroll area with a flat, gliding
// vertical scroll bar and never a horizontal one.
//
// Whatever gives a control inside it the keyboard focus from the keyboard or
// a screen reader (an arrow key, Tab), the area glides until that control's
// question is in view. A click leaves the view where it is: the area never
// moves under the pointer, so the second click of a double click lands where
// the first did.
//
// An answer never changes out of sight: while the question of the focused
// control is not in view (scrolled away by the wheel, the scroll bar or the
// paging keys, or the view still gliding), an arrow key only glides it into
// view, and its repeats while it is held do nothing more. The arrows change
// the answer once the question stands in view.
//
// Page Up and Page Down glide by a page, Home and End to the top and to the
// bottom.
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
    // Whether `control` is in view as glideIntoView leaves it, the view at rest.
    bool isInView(const QWidget *control) const;

    // What the area does with the input of its view, and of every control in
    // it, before the controls get it: the focus glides, the arrows out of view.
    // True takes the event. Its owner shows it that input (the test window,
    // through InputFilters::watch), the questions created later included.
    bool watchInput(QWidget *watched, QEvent *event);

    QAccessibleInterface *createAccessibleInterface() override;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool isInContent(const QWidget *control) const;
    // Where the view must stand for `control` to be in view, from `current`.
    int positionShowing(const QWidget *control, int current) const;
    bool arrowOutOfView(QWidget *focus, QKeyEvent *key);

    SmoothScrollBar *m_bar;
    // The arrow key whose last press only brought the focus into view.
    int m_arrowHeld = 0;
};
