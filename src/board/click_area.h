#pragma once

#include <QAbstractButton>

namespace quillbay {

// An invisible, caption-less label that takes clicks: the spin area lies over
// the "Press to Spin" button painted on the map.
class ClickArea : public QAbstractButton {
    Q_OBJECT
  public:
    explicit ClickArea(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillbay
