/*
 * Finds a widget's X window on the toolkit's own xcb connection and reads root-window properties
 * to tell whether an EWMH window manager runs and what it supports. windowOf supplies connection
 * and root, atom interns names, cardinals fetches 32-bit values, and the manager checks combine
 * them.
 */
#include "X11Connection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace miravane::x11 {
namespace {

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    // xcb replies are malloc'd, so std::free releases them on every return path.
    return {reply, &std::free};
}

std::optional<xcb_window_t> checkWindowOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto named = cardinals(connection, window, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    // Anything but exactly one value means no usable check window.
    if (named.size() != 1) return std::nullopt;
    return named[0];
}

}  // namespace

std::optional<Window> windowOf(const QWidget* widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !widget->windowHandle()) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(widget->windowHandle()->winId());
    // The tree query is made only for its root; a failed reply yields no window.
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree) return std::nullopt;
    return Window{connection, id, tree->root};
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type, std::uint32_t count) {
    const auto reply = owned(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so dividing by 4 gives the values, e.g. 12 bytes gives 3.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool windowManagerRuns(const Window& window) {
    const auto check = checkWindowOf(window.connection, window.root);
    // The check window must name itself too, which a stale one left by a departed manager does
    // not.
    return check && checkWindowOf(window.connection, *check) == check;
}

bool windowManagerSupports(const Window& window, xcb_atom_t what) {
    const auto supported = cardinals(window.connection, window.root, atom(window.connection, "_NET_SUPPORTED"),
                                     XCB_ATOM_ATOM, 4096);
    // A failed interning gives NONE, which is never reported as supported.
    return what != XCB_ATOM_NONE && std::find(supported.begin(), supported.end(), what) != supported.end();
}

}  // namespace miravane::x11
