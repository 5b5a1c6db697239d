/*
 * Sees the application's native X events, picks out changes of one property on one window and
 * queues the callback for them. Without an X11 connection the filter is never installed.
 */
#include "frame_extents_watch.h"

#include "x11_atoms.h"

#include <QGuiApplication>
#include <QWidget>

namespace quillbay {

FrameExtentsWatch::FrameExtentsWatch(QWidget& window, std::function<void()> extentsKnown)
    : QObject(&window), window_(window), extentsKnown_(std::move(extentsKnown)) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    extentsAtom_ = internAtom(connection, "_NET_FRAME_EXTENTS");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
    // After an early return in the constructor there is no filter to remove, and this call does
    // nothing.
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || extentsAtom_ == XCB_ATOM_NONE) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client; masked off, the type compares alone.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    // internalWinId() is 0 until a native window exists, where winId() would create one.
    if (change->atom == extentsAtom_ && window_.internalWinId() != 0 &&
        change->window == static_cast<xcb_window_t>(window_.internalWinId())) {
        // Qt reads the new extents only after this filter has let the event
        // through.
        QMetaObject::invokeMethod(this, extentsKnown_, Qt::QueuedConnection);
    }
    return false;
}

} // namespace quillbay
