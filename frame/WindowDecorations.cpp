#include "frame/WindowDecorations.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>

#include <array>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// The decoration hint understood by X11 window managers: which functions the
// window offers and which decorations the manager draws.
constexpr quint32 hintFunctions = 1u << 0;
constexpr quint32 hintDecorations = 1u << 1;
constexpr quint32 functionMove = 1u << 2;
constexpr quint32 functionClose = 1u << 5;
constexpr quint32 decorationBorder = 1u << 1;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

} // namespace

void WindowDecorations::requestBorderOnly(QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE)
        return;
    const std::array<quint32, 5> value = {hintFunctions | hintDecorations,
                                          functionMove | functionClose, decorationBorder, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), hints,
                        hints, 32, quint32(value.size()), value.data());
    xcb_flush(connection);
}
