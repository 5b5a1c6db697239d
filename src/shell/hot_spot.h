#pragma once

#include <QAbstractButton>

namespace quillbay {

// A transparent, caption-less label over a word drawn in the picture behind
// it, clicked like a button: the board's spin area over "Press to Spin", the
// windows' drawn "Exit", "Continue" and close box, the splash legends.
class HotSpot : public QAbstractButton {
    Q_OBJECT
  public:
    explicit HotSpot(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillbay
