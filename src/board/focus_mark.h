#pragma once

#include <QWidget>

namespace quillbay {

// The keyboard's mark: an outline laid over the box or the spin area it rests
// on, dark on a light edge so that it shows on every picture. It lets
// every click through to what lies below.
class FocusMark : public QWidget {
    Q_OBJECT
  public:
    explicit FocusMark(QWidget* parent = nullptr);

    // Puts the mark round `place`, in the parent's coordinates, and shows it.
    void showAround(const QRect& place);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillbay
