#include "app/InputFilters.h"

#include "app/InputGate.h"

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
        if (isKeyEvent(event->type()) && !InputGate::isFirstReceiver(watched))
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

// Created with the first watch. It stands on the application, so that it
// sees only what the rules of the gate, judged before any filter, let through.
Watchers *watchers()
{
    static QPointer<Watchers> current;
    if (!current && qApp) {
        current = new Watchers(qApp);
        qApp->installEventFilter(current);
    }
    return current;
}

} // namespace

void watch(QWidget *root, QObject *owner, Watcher watcher)
{
    Q_ASSERT(root && owner && watcher);
    if (Watchers *all = watchers())
        all->add(root, owner, std::move(watcher));
}

} // namespace InputFilters
