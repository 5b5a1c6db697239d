#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

namespace quillbay {

// One picture box of the board: a card cell or a reel box. It shows a bitmap of
// the game by name on the grey back colour and, while enabled, takes clicks.
class PictureView : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PictureView(QWidget* parent = nullptr);

    void setPicture(const QString& name);
    QString picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_;
    QPixmap pixmap_;
};

} // namespace quillbay
