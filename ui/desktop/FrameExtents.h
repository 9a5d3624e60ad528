#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QMargins>
#include <QPoint>

class QObject;
class QWidget;

namespace miravane {

// What an X11 window manager says of the frame it draws around a top-level window
// (_NET_FRAME_EXTENTS), in the window's own pixels. Elsewhere there is nothing to ask: Windows
// and macOS know their frames, Wayland compositors place windows themselves, and these say so.

// Whether a window manager will frame the window, not yet mapped, and the frame it will draw:
// `known` where that is not null (a later window gets its owner's frame), else the one it
// announces when asked (_NET_REQUEST_FRAME_EXTENTS), if it answers within `patience`. The wait
// blocks on a connection of the program's own, so the toolkit's events are neither read nor
// held back meanwhile.
struct FrameAnswer {
    bool windowManager = false;
    std::optional<QMargins> frame;
};
FrameAnswer askFrameBeforeMapping(QWidget* window, QMargins known, std::chrono::milliseconds patience);

// A mapped window's frame as the window manager announced it, and where the frame's top-left
// corner is on the screen, as the X server has them now; none before the frame is announced.
struct Framed {
    QMargins frame;
    QPoint outerTopLeft;
};
std::optional<Framed> framedNow(QWidget* window);

// Calls `changed` after each X event that may frame or move the mapped window (its mapping, a
// notice of its place, a frame announced), once the toolkit has seen the event too, for as
// long as the returned object (a child of the window) lives. It only watches: every event
// goes on to the toolkit as it came.
QObject* watchFraming(QWidget* window, std::function<void()> changed);

}  // namespace miravane
