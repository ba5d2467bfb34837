#include "app/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

HeldKeys::HeldKeys(QObject *parent, KeyboardQuery keyboard)
    : QObject(parent), m_keyboard(std::move(keyboard))
{
}

HeldKeys::KeyboardQuery HeldKeys::platformKeyboard()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t *connection = x11->connection();
    return [connection](const QKeyEvent &event) -> std::optional<bool> {
        // On X11 a key's scan code is its X key code.
        const quint32 code = event.nativeScanCode();
        if (code == 0 || code > 255)
            return std::nullopt;
        xcb_query_keymap_reply_t *keymap =
            xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
        if (!keymap)
            return std::nullopt;
        const bool down = keymap->keys[code / 8] & (1u << (code % 8));
        std::free(keymap);
        return down;
    };
}

bool HeldKeys::isFirstReceiver(const QObject *receiver)
{
    if (!receiver || !receiver->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(receiver);
    if (const QWidget *grabber = QWidget::keyboardGrabber())
        return widget == grabber;
    const QWidget *focus = widget->window()->focusWidget();
    return widget == (focus ? focus : widget->window());
}

quint32 HeldKeys::idOf(const QKeyEvent &event)
{
    // Events made by the program itself have no scan code; their key stands in.
    constexpr quint32 byQtKey = 1u << 31;
    return event.nativeScanCode() ? event.nativeScanCode() : (quint32(event.key()) | byQtKey);
}

const QWidget *HeldKeys::receivingWindow(const QWindow *window)
{
    // As Qt hands keys on from a window: to the keyboard grabber, else to an
    // open popup, else within the window itself.
    if (const QWidget *grabber = QWidget::keyboardGrabber())
        return grabber->window();
    if (const QWidget *popup = QApplication::activePopupWidget())
        return popup;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *widget : windows)
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

bool HeldKeys::isRepeat(const QKeyEvent &press) const
{
    if (press.isAutoRepeat())
        return true;
    const auto key = m_down.constFind(idOf(press));
    return key != m_down.cend() && key->hasFakeRelease && key->fakeReleaseAt == press.timestamp();
}

bool HeldKeys::heldBefore(const Key &key, const QWidget *window) const
{
    return key.since < m_shownAt.value(window, 0);
}

HeldKeys::Verdict HeldKeys::pressVerdict(const QKeyEvent &press, const QWidget *window) const
{
    if (!isRepeat(press))
        return Verdict::Pass;
    const Key key = m_down.value(idOf(press));
    if (heldBefore(key, window))
        return Verdict::Drop;
    return press.isAutoRepeat() ? Verdict::Pass : Verdict::AsRepeat;
}

HeldKeys::Verdict HeldKeys::takePress(const QKeyEvent &press, const QWidget *window,
                                      QObject *receiver)
{
    const quint32 id = idOf(press);
    if (isRepeat(press)) {
        // A repeat of a key whose press was never seen here: down from before.
        if (!m_down.contains(id))
            m_down.insert(id, Key{});
        return pressVerdict(press, window);
    }
    // Pressed again at another time: the release taken for a repeat's was
    // the real one after all, and comes first.
    if (const auto key = m_down.constFind(id); key != m_down.cend() && key->hasFakeRelease) {
        const bool seen = !heldBefore(*key, window);
        m_down.remove(id);
        if (seen) {
            const QPointer<QObject> guard(receiver);
            send(receiver, press, QEvent::KeyRelease, false);
            if (!guard)
                return Verdict::Drop;
        }
    }
    m_down.insert(id, Key{++m_clock});
    return Verdict::Pass;
}

HeldKeys::Verdict HeldKeys::takeRelease(const QKeyEvent &release, const QWidget *window)
{
    const quint32 id = idOf(release);
    auto key = m_down.find(id);
    const std::optional<bool> stillDown =
        release.isAutoRepeat() || !m_keyboard ? std::nullopt : m_keyboard(release);
    if (release.isAutoRepeat() || stillDown == true) {
        if (key == m_down.end())
            key = m_down.insert(id, Key{});
        if (!release.isAutoRepeat()) {
            key->hasFakeRelease = true;
            key->fakeReleaseAt = release.timestamp();
        }
        if (heldBefore(*key, window))
            return Verdict::Drop;
        return release.isAutoRepeat() ? Verdict::Pass : Verdict::AsRepeat;
    }
    // The key is up. A release whose press never came here belongs to nobody.
    if (key == m_down.end())
        return Verdict::Drop;
    const bool before = heldBefore(*key, window);
    m_down.erase(key);
    return before ? Verdict::Drop : Verdict::Pass;
}

void HeldKeys::send(QObject *receiver, const QKeyEvent &original, QEvent::Type type, bool repeat)
{
    QKeyEvent copy(type, original.key(), original.modifiers(), original.nativeScanCode(),
                   original.nativeVirtualKey(), original.nativeModifiers(), original.text(), repeat,
                   original.count());
    copy.setTimestamp(original.timestamp());
    QCoreApplication::sendEvent(receiver, &copy);
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A window coming up again after being minimised is no new window.
        if (watched->isWidgetType() && !event->spontaneous()) {
            const auto *widget = static_cast<const QWidget *>(watched);
            if (widget->isWindow() && widget->windowType() != Qt::ToolTip)
                m_shownAt.insert(widget, ++m_clock);
        }
        return false;
    case QEvent::Hide:
        if (watched->isWidgetType() && !event->spontaneous())
            m_shownAt.remove(static_cast<const QWidget *>(watched));
        return false;
    case QEvent::ShortcutOverride: {
        // Asked before a press, by the keyboard or for a press sent by the
        // program; only looks, so either way.
        if (!isFirstReceiver(watched))
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (!isRepeat(*key))
            return false;
        // A repeat is never a shortcut: taken here, it goes on as a key press.
        event->accept();
        return true;
    }
    default:
        return false;
    }
}

bool HeldKeys::takeFromKeyboard(QObject *receiver, QEvent *event)
{
    // Judged at the window the keyboard delivers it to; the window hands it
    // on to its control (a repeat sent here too).
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
        !event->spontaneous() || !receiver->isWindowType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QWidget *window = receivingWindow(static_cast<QWindow *>(receiver));
    const Verdict verdict = event->type() == QEvent::KeyPress ? takePress(*key, window, receiver)
                                                              : takeRelease(*key, window);
    if (verdict == Verdict::Pass)
        return false;
    key->accept();
    if (verdict == Verdict::AsRepeat)
        send(receiver, *key, event->type(), true);
    return true;
}
