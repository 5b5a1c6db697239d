#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

namespace quillbay {

// Form5: the About picture. Its drawn "Exit" button closes it, and so does
// losing the focus to any other window; the other drawn button does nothing.
class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    // The main window's frame position, in logical pixels, to place itself by.
    explicit AboutWindow(std::function<QPoint()> mainWindowPosition, QWidget* parent = nullptr);

    // Where the About command puts the window before showing it.
    void placeForOpening();

    QString background() const { return backgroundName_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void activate();
    void setBackground(const QString& name);

    std::function<QPoint()> mainWindowPosition_;
    QString backgroundName_;
    QPixmap background_;
};

} // namespace quillbay
