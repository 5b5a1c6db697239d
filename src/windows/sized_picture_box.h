#pragma once

#include "keyboard_focus.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace quillbay {

// A borderless picture box that shows one of the game's bitmaps by name, sizes
// itself to it and takes clicks. Presses on it stop here: they never reach the
// window behind.
class SizedPictureBox : public QWidget {
    Q_OBJECT
  public:
    // The box keeps this size until a picture is loaded and sizes it to the
    // picture, so it keeps its place even without artwork.
    SizedPictureBox(QSize boxSize, QWidget* parent);

    void setPicture(const QString& name);
    QString picture() const { return picture_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    QString picture_;
    QPixmap pixmap_;
    KeyboardFocus keyboardFocus_;
};

} // namespace quillbay
