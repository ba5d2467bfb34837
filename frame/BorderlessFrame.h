#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

// Gives a top-level window the program's frameless look: a thin fixed border
// without the system title bar, centred on the screen when first shown
// (ScreenPlacement) and kept within reach when the screen changes
// (ScreenKeeper), and a drag zone across the top of the window through which
// the user moves it. The window takes the keyboard when it is shown and when
// it is clicked, whether or not a window manager would give it.
//
// The drag zone runs from the window's outer top edge down to dragLimit(),
// across the whole width. A press there moves the window instead of reaching
// the control under the mouse, whatever that control is (the title strip, its
// caption, a label lying over it), except the close button, which stays a
// button. Presses below the limit are ordinary presses.
//
// Create it after the window's controls exist and before the window is first
// shown; it belongs to the window and goes away with it.
class BorderlessFrame : public QObject
{
    Q_OBJECT

public:
    // `titleStrip` is the strip across the top whose current height sets the
    // zone. `closeButton` is the close button or the panel holding it: presses
    // on it, on anything inside it and on the panels holding it (up to the
    // strip or the window) keep reaching them.
    BorderlessFrame(QWidget *window, QWidget *titleStrip, QWidget *closeButton);

    QWidget *window() const { return m_window; }

    // Thickness of the border the window system draws above the client area:
    // 0 while the window is not shown or when the window system draws none.
    int frameHeight() const;

    // The first screen row below the drag zone: frame height + the strip's
    // current height + the screen y of the window's outer top edge. With the
    // frame height taken from the window system itself, this is the first
    // row under the strip.
    int dragLimit() const;

    // Whether a press at `globalPos` on `target` (the control under the mouse)
    // moves the window. Only the row counts, not the column.
    bool startsDrag(QPoint globalPos, QWidget *target) const;

    // True while the window follows the mouse because the window system
    // declined to move it itself.
    bool isFollowingMouse() const { return m_following; }

private:
    bool watch(QWidget *watched, QEvent *event);
    bool isCloseControl(const QWidget *widget) const;
    QWidget *controlAt(QPoint globalPos) const;
    void beginMove(const QMouseEvent *press);
    void endMove();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_titleStrip;
    QPointer<QWidget> m_closeButton;
    // The rest of a press taken for the drag zone (its moves and release)
    // belongs to the frame too, not to the control that was under the mouse.
    bool m_holdingPress = false;
    bool m_following = false;
    bool m_centred = false;
    QPoint m_pressGlobal;
    QPoint m_windowAtPress;
};
