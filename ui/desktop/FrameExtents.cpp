/*
 * Reads and watches the frame an X11 window manager draws around a top-level window, converting X
 * pixels to the window's own. askFrameBeforeMapping sends _NET_REQUEST_FRAME_EXTENTS over a
 * separate connection and polls that connection until the frame-extents property changes or the
 * patience runs out. framedNow reads the property and the window's root coordinates over the
 * toolkit's connection. watchFraming installs a native event filter that queues the caller's
 * callback for map, configure and frame-extents events on the window once it has been mapped.
 * Without XCB support, all three answer that there is nothing to ask.
 */
#include "FrameExtents.h"

#include <QtGui/qtguiglobal.h>

#if MIRAVANE_XCB && QT_CONFIG(xcb)
#include <poll.h>

#include <array>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include "X11Connection.h"

namespace miravane {
namespace {

constexpr char kFrameExtents[] = "_NET_FRAME_EXTENTS";

// X pixels to the window's own, which differ on a scaled screen.
int inWindowPixels(int pixels, const QWidget* widget) { return qRound(pixels / widget->devicePixelRatioF()); }

// The frame in X pixels: left, right, top, bottom.
std::optional<std::array<int, 4>> frameExtents(xcb_connection_t* connection, xcb_window_t window) {
    // Four 32-bit cardinals are asked for; any other count, as from a property not yet set, is
    // taken as no announcement.
    const auto ltrb = x11::cardinals(connection, window, x11::atom(connection, kFrameExtents), XCB_ATOM_CARDINAL, 4);
    if (ltrb.size() != 4) return std::nullopt;
    return std::array<int, 4>{static_cast<int>(ltrb[0]), static_cast<int>(ltrb[1]), static_cast<int>(ltrb[2]),
                              static_cast<int>(ltrb[3])};
}

// On a scaled screen a border can be less than one of the window's pixels: each side is rounded
// so that the two together are, which keeps the outer size, the one the placing goes by, exact.
QMargins inWindowPixels(const std::array<int, 4>& ltrb, const QWidget* widget) {
    const int left = inWindowPixels(ltrb[0], widget), top = inWindowPixels(ltrb[2], widget);
    // At a ratio of 1.5 with a left and right border of 1 each, either alone rounds to 1 (0.67)
    // but both together round to 1 (1.33). The right side becomes 0, so the outer width is one
    // border wider than the window, as the X width is.
    return {left, top, inWindowPixels(ltrb[0] + ltrb[1], widget) - left, inWindowPixels(ltrb[2] + ltrb[3], widget) - top};
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Sends the request and waits for the property it sets, on `own`, which has asked to hear of
// the window's property changes before the request goes.
std::optional<QMargins> awaitAnswer(xcb_connection_t* own, const x11::Window& x, const QWidget* widget,
                                    std::chrono::milliseconds patience) {
    const xcb_atom_t extents = x11::atom(own, kFrameExtents);
    const std::uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(own, x.id, XCB_CW_EVENT_MASK, &propertyChanges);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = x.id;
    request.type = x11::atom(own, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root window with the substructure masks, as a client message meant for the
    // window manager must be.
    xcb_send_event(own, 0, x.root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(own);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    pollfd readable{xcb_get_file_descriptor(own), POLLIN, 0};
    for (;;) {
        // Drains every event already queued before blocking again; each is released with
        // std::free, as XCB allocates its events.
        while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_poll_for_event(own), &std::free}) {
            const auto& notice = *reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            // The top bit of response_type marks events sent with xcb_send_event, so it is masked
            // off. A notice for another window or property is dropped, and one whose property does
            // not yet read as four values keeps the wait going.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notice.window == x.id && notice.atom == extents)
                if (const auto ltrb = frameExtents(own, x.id)) return inWindowPixels(*ltrb, widget);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The remaining time is truncated to whole milliseconds, which could end the poll short of
        // the deadline; the added millisecond makes the wait reach it. A poll error or timeout
        // ends the wait with no answer.
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count()) + 1) <= 0) return std::nullopt;
    }
}

class FramingWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // Parented to the widget, so it is destroyed with the window if not before; the destructor
    // removes the filter.
    FramingWatch(QWidget* widget, x11::Window x, std::function<void()> changed)
        : QObject(widget), x_(x), extents_(x11::atom(x.connection, kFrameExtents)), changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FramingWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        // Only XCB events are inspected, and false is always returned so the toolkit receives each
        // event unchanged.
        if (eventType != "xcb_generic_event_t") return false;
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        const bool concerned = concernsTheWindow(event);
        if (concerned && (event.response_type & 0x7f) == XCB_MAP_NOTIFY) mapped_ = true;
        // Before mapping, the window is not framed yet, whatever the window manager has announced.
        if (mapped_ && concerned)  // called once the toolkit has seen the event
            QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
        return false;
    }

private:
    bool concernsTheWindow(const xcb_generic_event_t& event) const {
        // Masking the top bit lets sent events count as well, such as a synthetic ConfigureNotify
        // from the window manager.
        switch (event.response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            return reinterpret_cast<const xcb_map_notify_event_t&>(event).window == x_.id;
        case XCB_CONFIGURE_NOTIFY:
            return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window == x_.id;
        case XCB_PROPERTY_NOTIFY: {
            const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            return property.window == x_.id && property.atom == extents_;
        }
        default:
            return false;
        }
    }

    x11::Window x_;
    xcb_atom_t extents_;
    std::function<void()> changed_;
    bool mapped_ = false;
};

}  // namespace

FrameAnswer askFrameBeforeMapping(QWidget* window, QMargins known, std::chrono::milliseconds patience) {
    const auto x = x11::windowOf(window);
    // With no X window, or no window manager running, the default answer says there is no window
    // manager and no frame.
    if (!x || !x11::windowManagerRuns(*x)) return {};
    if (!known.isNull()) return {true, known};
    // A window manager that does not support the request still counts as framing the window, with
    // the frame left unknown.
    if (!x11::windowManagerSupports(*x, x11::atom(x->connection, "_NET_REQUEST_FRAME_EXTENTS"))) return {true, {}};
    const Connection own(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    // xcb_connect returns a connection object even when it fails; the error must be checked, and
    // the deleter still disconnects it.
    if (xcb_connection_has_error(own.get())) return {true, {}};
    return {true, awaitAnswer(own.get(), *x, window, patience)};
}

std::optional<Framed> framedNow(QWidget* window) {
    const auto x = x11::windowOf(window);
    if (!x) return std::nullopt;
    const auto ltrb = frameExtents(x->connection, x->id);
    if (!ltrb) return std::nullopt;
    // The window's origin in root coordinates; a null reply, as after an error, means no answer.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at{
        xcb_translate_coordinates_reply(x->connection, xcb_translate_coordinates(x->connection, x->id, x->root, 0, 0),
                                        nullptr),
        &std::free};
    if (!at) return std::nullopt;
    // For a window at (100, 60) in X pixels with a left extent of 4 and a top extent of 28, the
    // frame corner is (96, 32), then converted to window pixels.
    const QPoint outer(inWindowPixels(at->dst_x - (*ltrb)[0], window), inWindowPixels(at->dst_y - (*ltrb)[2], window));
    return Framed{inWindowPixels(*ltrb, window), outer};
}

QObject* watchFraming(QWidget* window, std::function<void()> changed) {
    const auto x = x11::windowOf(window);
    // Null where the widget has no X window, so the caller can tell that nothing is watched.
    return x ? new FramingWatch(window, *x, std::move(changed)) : nullptr;
}

}  // namespace miravane

#else

namespace miravane {

FrameAnswer askFrameBeforeMapping(QWidget*, QMargins, std::chrono::milliseconds) { return {}; }

std::optional<Framed> framedNow(QWidget*) { return std::nullopt; }

QObject* watchFraming(QWidget*, std::function<void()>) { return nullptr; }

}  // namespace miravane

#endif
