#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

namespace quillbay {

// Tells, on the event loop, each time the X11 window manager states the
// extents of the frame it has put around a window (_NET_FRAME_EXTENTS): only
// then does the window know its outer size. Does nothing elsewhere.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    FrameExtentsWatch(QWidget& window, std::function<void()> extentsKnown);
    ~FrameExtentsWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QWidget& window_;
    std::function<void()> extentsKnown_;
    std::uint32_t extentsAtom_ = 0;
};

} // namespace quillbay
