#include "frame/WindowDecorations.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QString>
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
constexpr quint32 decorationNone = 0;
constexpr quint32 decorationBorder = 1u << 1;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, name, type, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    QByteArray value;
    if (reply && reply->type == type)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

// The name the running window manager announces on its check window; empty
// without a manager or with one that announces nothing.
QString managerName(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, window);
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, treeCookie, nullptr);
    if (!tree)
        return {};
    const xcb_window_t root = tree->root;
    free(tree);
    const QByteArray check = property(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                                      XCB_ATOM_WINDOW);
    if (check.size() < int(sizeof(xcb_window_t)))
        return {};
    xcb_window_t manager = XCB_WINDOW_NONE;
    std::memcpy(&manager, check.constData(), sizeof manager);
    const QByteArray name = property(connection, manager, atom(connection, "_NET_WM_NAME"),
                                     atom(connection, "UTF8_STRING"));
    return QString::fromUtf8(name);
}

} // namespace

Qt::WindowFlags WindowDecorations::ownTitleFlags(Qt::WindowType type)
{
    // Qt's Wayland platform draws a title bar inside any window that does not
    // refuse every decoration.
    if (onWayland())
        return type | Qt::FramelessWindowHint;
    // Customising the decorations without asking for a title leaves a border
    // with no title bar, system menu or buttons. The fixed-size hint makes that
    // border a thin dialog frame rather than a sizing one where the window
    // system tells them apart.
    return type | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
}

bool WindowDecorations::drawsBorderWithoutTitle(const QString &managerName)
{
    // Metacity's descendants (Marco, Mutter and the GNOME Shell built on it)
    // share its handling of the hint.
    static const std::array<QLatin1String, 5> honouring = {
        QLatin1String("Openbox"), QLatin1String("Metacity"), QLatin1String("Marco"),
        QLatin1String("Mutter"), QLatin1String("GNOME Shell")};
    for (const QLatin1String &name : honouring) {
        if (managerName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void WindowDecorations::requestBorderOnly(QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    const quint32 decorations =
        drawsBorderWithoutTitle(managerName(connection, id)) ? decorationBorder : decorationNone;
    const std::array<quint32, 5> value = {hintFunctions | hintDecorations,
                                          functionMove | functionClose, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hints, hints, 32,
                        quint32(value.size()), value.data());
    xcb_flush(connection);
}
