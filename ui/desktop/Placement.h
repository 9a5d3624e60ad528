#pragma once

#include <functional>

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace miravane {

// Where a window of the given outer size goes, centred on a desktop of the given size (the
// desktop's origin is not added); truncating divisions, never left of or above 0.
QPoint centredOnDesktop(QSize desktop, QSize outer);

// Where a window of the given outer size goes, centred over its owner's outer rectangle.
QPoint centredOverOwner(const QRect& ownerOuter, QSize outer);

// The step each window takes when it is first shown: it asks for a fixed dialog frame (moved
// and closed, never resized, minimised or maximised) and puts its outer rectangle, frame
// included, where `where` says for its outer size. The frame is the one the platform knows
// before showing; under an X11 window manager, the one it announces when asked, else the
// owner's. Where that turns out wrong once the window is framed, the window is moved once,
// within a few seconds of showing and never after; later showings leave the window where the
// user put it.
class FirstShowPlacement {
public:
    using Where = std::function<QPoint(QSize outer)>;

    explicit FirstShowPlacement(Where where) : where_(std::move(where)) {}

    // From the window's show event, once its size is final and before it is mapped.
    void onShow(QWidget* window);

private:
    Where where_;
    bool placed_ = false;
};

// While the modal window shows, a window it blocks that gets the focus (a click on it, where
// the desktop lets one through) asks the desktop to activate the modal window again, which
// raises it: not every Wayland compositor keeps a dialog above its owner by itself (sway
// raises what is clicked, and grants the request as its focus_on_window_activation says).
void keepAboveWhatItBlocks(QWidget* modalWindow);

}  // namespace miravane
