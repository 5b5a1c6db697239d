#pragma once

#include <QLabel>

namespace quillbay {

// A transparent, caption-less label over a word drawn in the background
// picture, clicked like a button.
class HotSpot : public QLabel {
    Q_OBJECT
  public:
    explicit HotSpot(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace quillbay
