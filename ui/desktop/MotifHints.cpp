/*
 * Writes the _MOTIF_WM_HINTS property on the widget's X window, replacing any earlier value, so
 * that window managers heeding it offer only moving and closing and draw a border, title and
 * window menu. Without XCB support it does nothing.
 */
#include "MotifHints.h"

#include <QtGui/qtguiglobal.h>

#if MIRAVANE_XCB && QT_CONFIG(xcb)
#include <array>
#include <cstdint>

#include "X11Connection.h"

namespace miravane {

void requestFixedDialogFrame(QWidget* window) {
    const auto x = x11::windowOf(window);
    if (!x) return;
    // The Motif window-manager hints: flags, functions, decorations, input mode, status.
    enum : std::uint32_t { kFunctions = 1, kDecorations = 2 };
    enum : std::uint32_t { kFuncMove = 4, kFuncClose = 32 };
    enum : std::uint32_t { kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16 };
    // Only functions and decorations are flagged, so the input-mode and status fields are left 0
    // and are not read.
    const std::array<std::uint32_t, 5> hints = {kFunctions | kDecorations, kFuncMove | kFuncClose,
                                                kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    const xcb_atom_t motif = x11::atom(x->connection, "_MOTIF_WM_HINTS");
    xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, x->id, motif, motif, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    // Flushed so the request is sent now rather than on the toolkit's next flush.
    xcb_flush(x->connection);
}

}  // namespace miravane

#else

namespace miravane {

void requestFixedDialogFrame(QWidget*) {}

}  // namespace miravane

#endif
