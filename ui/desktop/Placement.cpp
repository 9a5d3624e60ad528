#include "Placement.h"

#include <algorithm>
#include <chrono>

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "FrameExtents.h"
#include "MotifHints.h"

namespace miravane {
namespace {

// Window managers that answer a frame-extents request do so within a millisecond or two; one
// that has not answered by then is not waited for (and the window is moved once framed).
constexpr std::chrono::milliseconds kFrameAnswerPatience{25};
// How long after showing, at most, a window is moved into place once its frame is known.
constexpr std::chrono::seconds kPlacingDeadline{3};

int centred(int space, int extent, int origin) { return std::max(0, origin + (space - extent) / 2); }

// The frame's top-left corner goes there: the toolkit asks for a position that includes the
// frame (north-west gravity, ICCCM 4.1.2.3), which it keeps when it maps the window only if the
// widget and its native window agree on its place and size.
void placeOuterBeforeMapping(QWidget* window, QPoint outerTopLeft) {
    QWindow* handle = window->windowHandle();
    window->move(outerTopLeft);
    handle->resize(window->size());
    handle->setFramePosition(outerTopLeft);
}

// The program's windows all ask for the same frame, so the owner's is the frame a later window
// will get; none while the owner is not framed (or off X11, where nothing is asked).
QMargins ownersFrame(const QWidget* window) {
    const QWidget* owner = window->parentWidget();
    const QWindow* handle = owner ? owner->window()->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

// Once the window is framed, moves it once to where the frame really drawn puts it, if that
// is anywhere else, and watches no more; nor after the deadline. A window is never moved a
// second time, so one the user has moved stays where they put it.
class MoveOnceFramed : public QObject {
public:
    MoveOnceFramed(QWidget* window, FirstShowPlacement::Where where) : QObject(window), where_(std::move(where)) {
        QObject* watch = watchFraming(window, [this, window] { placeIfFramed(window); });
        if (!watch) {
            deleteLater();
            return;
        }
        watch->setParent(this);  // goes with this, and with it every call still queued
        QTimer::singleShot(kPlacingDeadline, this, &QObject::deleteLater);
    }

private:
    void placeIfFramed(QWidget* window) {
        const auto framed = framedNow(window);
        if (!framed) return;
        const QPoint wanted = where_(window->size().grownBy(framed->frame));
        if (framed->outerTopLeft != wanted) window->windowHandle()->setFramePosition(wanted);
        deleteLater();
    }

    FirstShowPlacement::Where where_;
};

}  // namespace

QPoint centredOnDesktop(QSize desktop, QSize outer) {
    return {centred(desktop.width(), outer.width(), 0), centred(desktop.height(), outer.height(), 0)};
}

QPoint centredOverOwner(const QRect& ownerOuter, QSize outer) {
    return {centred(ownerOuter.width(), outer.width(), ownerOuter.left()),
            centred(ownerOuter.height(), outer.height(), ownerOuter.top())};
}

void keepAboveWhatItBlocks(QWidget* modalWindow) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, modalWindow, [modalWindow](QWindow* focused) {
        if (!focused || !modalWindow->isVisible() || focused == modalWindow->windowHandle()) return;
        modalWindow->activateWindow();
    });
}

void FirstShowPlacement::onShow(QWidget* window) {
    if (placed_ || !window->windowHandle()) return;
    placed_ = true;
    requestFixedDialogFrame(window);
    const FrameAnswer answer = askFrameBeforeMapping(window, ownersFrame(window), kFrameAnswerPatience);
    const QMargins frame = answer.frame.value_or(window->windowHandle()->frameMargins());
    placeOuterBeforeMapping(window, where_(window->size().grownBy(frame)));
    if (answer.windowManager) new MoveOnceFramed(window, where_);
}

}  // namespace miravane
