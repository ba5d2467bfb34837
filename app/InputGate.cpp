#include "app/InputGate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

QWidget *widgetOf(const QWindow *window)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows)
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// The window a key delivered to `window` goes on to, as Qt hands keys on:
// the keyboard grabber's, else an open popup, else the window itself.
const QWidget *receivingWindow(const QWindow *window)
{
    if (const QWidget *grabber = QWidget::keyboardGrabber())
        return grabber->window();
    if (const QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return widgetOf(window);
}

// Whether a press at `position` in `window` would reach a button the user
// can use now.
bool landsOnAButton(const QWindow *window, QPointF position)
{
    QWidget *top = widgetOf(window);
    if (!top)
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != top)
        return false;
    return qobject_cast<QAbstractButton *>(top->childAt(position.toPoint())) != nullptr;
}

// Whether `key` runs a command of `window` (a shortcut or an action's).
bool isCommandOf(const QWidget *window, const QKeyEvent &key)
{
    // Commands are chords: a plain or shifted key, typed, is asked nothing.
    if (!window || !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QKeySequence pressed(key.keyCombination());
    const auto shortcuts = window->findChildren<QShortcut *>();
    for (const QShortcut *shortcut : shortcuts)
        if (shortcut->isEnabled() && shortcut->keys().contains(pressed))
            return true;
    const auto actions = window->findChildren<QAction *>();
    for (const QAction *action : actions)
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    return false;
}

quint32 keyOf(const QKeyEvent &event)
{
    // Events made by the program itself have no scan code; their key stands in.
    constexpr quint32 byQtKey = 1u << 31;
    return event.nativeScanCode() ? event.nativeScanCode() : (quint32(event.key()) | byQtKey);
}

// A window a person deals with; hints, menus and completion lists come and
// go under the mouse and the keys.
bool comesUpInFront(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

void send(QObject *receiver, const QKeyEvent &original, QEvent::Type type, bool repeat)
{
    QKeyEvent copy(type, original.key(), original.modifiers(), original.nativeScanCode(),
                   original.nativeVirtualKey(), original.nativeModifiers(), original.text(), repeat,
                   original.count());
    copy.setTimestamp(original.timestamp());
    QCoreApplication::sendEvent(receiver, &copy);
}

} // namespace

InputGate::InputGate(KeyboardQuery keyboard) : m_keyboard(std::move(keyboard)) {}

InputGate::~InputGate() = default;

InputGate::KeyboardQuery InputGate::platformKeyboard()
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

bool InputGate::isFirstReceiver(const QObject *receiver)
{
    if (!receiver || !receiver->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(receiver);
    if (const QWidget *grabber = QWidget::keyboardGrabber())
        return widget == grabber;
    const QWidget *focus = widget->window()->focusWidget();
    return widget == (focus ? focus : widget->window());
}

// The rules, in the order they act. The first that does not let the event
// through has the last word.
InputVerdict InputGate::judge(const InputEvent &record)
{
    // 1. Held keys.
    InputVerdict verdict = m_heldKeys.judge(record);
    if (verdict != InputVerdict::Pass)
        return verdict;
    // 2. The moment after a window comes up or a box goes.
    verdict = m_typeAhead.judge(record);
    if (verdict != InputVerdict::Pass)
        return verdict;
    // 3. The primary button only.
    return m_primaryButton.judge(record);
    // 4. What the windows watch sees what is left (InputFilters).
}

void InputGate::windowEvent(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        auto *window = static_cast<QWindow *>(receiver);
        if (window->isExposed())
            if (const QWidget *widget = widgetOf(window))
                m_typeAhead.windowOnScreen(widget);
        return;
    }
    auto *widget = static_cast<QWidget *>(receiver);
    if (!widget->isWindow())
        return;
    if (event->type() == QEvent::Show) {
        // A window coming up again after being minimised is no new window
        // for the keys held, but is one for the eye.
        if (!event->spontaneous() && widget->windowType() != Qt::ToolTip)
            m_heldKeys.windowCameUp(widget);
        if (comesUpInFront(widget)) {
            const QWindow *handle = widget->windowHandle();
            m_typeAhead.windowCameUp(widget, !handle || handle->isExposed());
        }
    } else if (!event->spontaneous()) { // hidden by the program, not minimised
        m_heldKeys.windowWentAway(widget);
        m_typeAhead.windowWentAway(widget);
    }
}

bool InputGate::take(QObject *receiver, QEvent *event)
{
    InputEvent record;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (receiver->isWidgetType())
            windowEvent(receiver, event);
        return false;
    case QEvent::Expose:
        if (receiver->isWindowType())
            windowEvent(receiver, event);
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        record.kind = event->type() == QEvent::KeyRelease ? InputEvent::Kind::KeyRelease
                      : event->type() == QEvent::KeyPress ? InputEvent::Kind::KeyPress
                                                          : InputEvent::Kind::ShortcutOffer;
        record.key = keyOf(*key);
        record.time = key->timestamp();
        record.autoRepeat = key->isAutoRepeat();
        record.firstStop = isFirstReceiver(receiver);
        // Judged at the window the keyboard delivers it to, which hands it
        // on to its control.
        record.fromKeyboard = record.kind != InputEvent::Kind::ShortcutOffer &&
                              event->spontaneous() && receiver->isWindowType();
        if (record.fromKeyboard) {
            const QWidget *window = receivingWindow(static_cast<QWindow *>(receiver));
            record.window = window;
            if (record.kind == InputEvent::Kind::KeyPress)
                record.shortcut = isCommandOf(window, *key);
            if (record.kind == InputEvent::Kind::KeyRelease && !record.autoRepeat && m_keyboard)
                if (const std::optional<bool> down = m_keyboard(*key)) {
                    record.downKnown = true;
                    record.downNow = *down;
                }
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        record.kind = event->type() == QEvent::MouseButtonPress ? InputEvent::Kind::ButtonPress
                      : event->type() == QEvent::MouseButtonRelease
                          ? InputEvent::Kind::ButtonRelease
                          : InputEvent::Kind::ButtonDoubleClick;
        record.button = mouse->button();
        record.atWindow = receiver->isWindowType();
        if (record.atWindow && record.button != Qt::LeftButton &&
            record.kind != InputEvent::Kind::ButtonRelease)
            record.onAButton = landsOnAButton(static_cast<QWindow *>(receiver), mouse->position());
        break;
    }
    default:
        return false;
    }

    InputVerdict verdict = judge(record);
    if (verdict == InputVerdict::Pass)
        return false;
    event->accept();
    if (verdict == InputVerdict::Drop)
        return true;
    const auto &key = *static_cast<const QKeyEvent *>(event);
    if (verdict == InputVerdict::AsRepeat) {
        send(receiver, key, event->type(), true);
        return true;
    }
    // The release the key still owes comes first; the press then goes on.
    const QPointer<QObject> alive(receiver);
    send(receiver, key, QEvent::KeyRelease, false);
    return !alive;
}
