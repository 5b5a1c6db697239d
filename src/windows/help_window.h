#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

namespace quillbay {

class SizedPictureBox;

// Form4: six pages of rules, each one picture, stepped through with the Back
// and Next picture buttons. Every activation starts again at page 1. It closes
// only through its close box or from outside, never on losing the focus.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // The main window's frame position, in logical pixels, to place itself by.
    explicit HelpWindow(std::function<QPoint()> mainWindowPosition, QWidget* parent = nullptr);

    // Where the Contents command puts the window before showing it.
    void placeForOpening();

    int helpPage() const { return HelpPage_; }
    QString background() const { return backgroundName_; }

    void next();
    void back();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void activate();
    void showPage(int page);

    std::function<QPoint()> mainWindowPosition_;
    SizedPictureBox* picture1_;
    SizedPictureBox* picture2_;
    int HelpPage_ = 1;
    QString backgroundName_;
    QPixmap background_;
};

} // namespace quillbay
