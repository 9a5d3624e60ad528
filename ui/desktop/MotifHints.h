#pragma once

class QWidget;

namespace miravane {

// Asks for a fixed dialog frame: the window may be moved and closed, never resized, minimised
// or maximised. X11 window managers that heed Motif hints draw no minimise or maximise box for
// it; elsewhere the toolkit's window flags say as much, and this does nothing.
void requestFixedDialogFrame(QWidget* window);

}  // namespace miravane
