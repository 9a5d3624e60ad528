#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

class QWidget;

namespace miravane::x11 {

// A top-level window on the toolkit's own connection to the X server, with its screen's root.
struct Window {
    xcb_connection_t* connection = nullptr;
    xcb_window_t id = 0;
    xcb_window_t root = 0;
};

// The X window of a top-level widget that has a native window; none off X11.
std::optional<Window> windowOf(const QWidget* widget);

xcb_atom_t atom(xcb_connection_t* connection, const char* name);

// The 32-bit values of a window's property, up to `count` of them; none when it is unset.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type, std::uint32_t count);

// Whether an EWMH window manager runs (the root's check window names itself: a property a
// window manager that has gone left behind does not), and whether it lists an atom as supported.
bool windowManagerRuns(const Window& window);
bool windowManagerSupports(const Window& window, xcb_atom_t what);

}  // namespace miravane::x11
