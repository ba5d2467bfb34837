#include "app/InputFilters.h"

#include "app/PrimaryButtonOnly.h"
#include "app/TypeAheadGuard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace InputFilters {

namespace {

bool isKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::ShortcutOverride;
}

bool isWatchedEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::Show:
        return true;
    default:
        return false;
    }
}

// Hands the events of watched parts to their watchers, from one filter on the
// application: a widget carries no filter of its own, and one created later
// is watched from the start.
class Watchers : public QObject
{
public:
    explicit Watchers(QObject *parent) : QObject(parent) {}

    void add(QWidget *root, QObject *owner, Watcher watcher)
    {
        // Watches are only taken out between events, never while one is
        // being handed round (a watcher may open a window that adds its own).
        if (m_handing == 0)
            m_watches.removeIf([](const Watch &watch) { return !watch.owner || !watch.root; });
        m_watches.append({root, owner, std::move(watcher)});
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !isWatchedEvent(event->type()))
            return false;
        if (isKeyEvent(event->type()) && !HeldKeys::isFirstReceiver(watched))
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QPointer<QWidget> alive(widget);
        ++m_handing;
        bool taken = false;
        // The latest first; those added meanwhile wait for the next event.
        for (qsizetype i = m_watches.size() - 1; i >= 0 && !taken; --i) {
            const Watch &entry = m_watches.at(i);
            if (!entry.owner || !entry.root ||
                (entry.root != widget && !entry.root->isAncestorOf(widget)))
                continue;
            // A copy: the list may grow while the watcher runs.
            const Watcher watcher = entry.watcher;
            taken = watcher(widget, event);
            if (!alive) {
                // Gone while a watcher had it: nothing may deliver it further.
                event->accept();
                taken = true;
            }
        }
        --m_handing;
        return taken;
    }

private:
    struct Watch
    {
        QPointer<QWidget> root;
        QPointer<QObject> owner;
        Watcher watcher;
    };
    QList<Watch> m_watches;
    int m_handing = 0;
};

// Created with the first watch or with install, whichever comes first, and
// always before the filters of the whole program: it sees only what they let
// through.
Watchers *watchers()
{
    static QPointer<Watchers> current;
    if (!current && qApp) {
        current = new Watchers(qApp);
        qApp->installEventFilter(current);
    }
    return current;
}

// The HeldKeys of install, while the application has it.
QPointer<HeldKeys> &heldKeys()
{
    static QPointer<HeldKeys> held;
    return held;
}

} // namespace

HeldKeys *install(HeldKeys::KeyboardQuery keyboard)
{
    if (!qApp || heldKeys())
        return nullptr;
    // The filter installed last sees an event first.
    //
    // 0. The watchers of windows and their parts see what is left (above).
    watchers();
    // 1. TypeAheadGuard drops the input that arrives just after a box closes.
    //    It needs no history: whatever is dropped is gone for every control.
    auto *guard = new TypeAheadGuard(qApp);
    qApp->installEventFilter(guard);
    // 2. PrimaryButtonOnly keeps the other mouse buttons off buttons, before the
    //    focus goes to whatever they were pressed on.
    qApp->installEventFilter(new PrimaryButtonOnly(qApp));
    // 3. HeldKeys comes before them: it sees windows come up and go, and
    //    takes a repeat offered as a shortcut. The keys from the keyboard
    //    the application hands it before any filter (RaciomarApp::notify),
    //    those the guard then drops included, so it knows which keys are
    //    down; its repeats and held keys then pass the guard in turn.
    auto *held = new HeldKeys(qApp, std::move(keyboard));
    qApp->installEventFilter(held);
    heldKeys() = held;
    // The hint style (TFlatHint) also watches the whole application, for the
    // controls of every window. It only looks and never takes an event from
    // the others, so where it stands changes nothing. PixelFonts does too,
    // while a form is being built, for font changes only.
    return held;
}

void watch(QWidget *root, QObject *owner, Watcher watcher)
{
    Q_ASSERT(root && owner && watcher);
    if (Watchers *all = watchers())
        all->add(root, owner, std::move(watcher));
}

} // namespace InputFilters
