#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QWidget;
class TFlatHintWindow;

// The program's hint style. While it exists, every control's tool tip text is
// shown in a TFlatHintWindow instead of Qt's own tool tip: after the mouse has
// rested on a control for the hint pause, after the short pause when it moves
// on from one hinted control to another while a hint is up, and for at most
// the hide pause. A control without a tip shows its parent's.
class TFlatHint : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int hintPause READ hintPause WRITE setHintPause)
    Q_PROPERTY(int shortPause READ shortPause WRITE setShortPause)
    Q_PROPERTY(int hidePause READ hidePause WRITE setHidePause)

public:
    static constexpr int DefaultHintPause = 500;
    static constexpr int DefaultShortPause = 25;
    static constexpr int DefaultHidePause = 5000;

    // Starts watching the whole application.
    explicit TFlatHint(QObject *parent = nullptr);
    ~TFlatHint() override;

    int hintPause() const { return m_hintPause; }
    void setHintPause(int ms);
    int shortPause() const { return m_shortPause; }
    void setShortPause(int ms);
    int hidePause() const { return m_hidePause; }
    void setHidePause(int ms);

    // The control whose hint is shown or due, if any.
    QWidget *hintedControl() const { return m_target; }
    bool isHintShown() const;
    const TFlatHintWindow *hintWindow() const { return m_window.get(); }
    // The delay until a hint appears, or -1 when none is due.
    int armedShowDelay() const;
    // The delay until the shown hint goes away, or -1 when none is shown.
    int armedHideDelay() const;

    void hideHint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointAt(QWidget *widget);
    void settle();
    void showHint();
    void expire();
    static QWidget *hintedWidget(QWidget *widget);

    int m_hintPause = DefaultHintPause;
    int m_shortPause = DefaultShortPause;
    int m_hidePause = DefaultHidePause;
    std::unique_ptr<TFlatHintWindow> m_window;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_underMouse;
    bool m_settlePending = false;
};
