#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace quillbay {

// What a screen reader should say when something happens away from the focus.
// Qt 6.4 has no announcement event, and Orca cannot use its name or
// description changes (their data is the object, not the words), but Orca
// speaks a notification the moment it shows. This is one: an invisible,
// one-pixel child that the mouse never meets. What is said within a moment is
// said together, so a daub and the line it completes are not cut off halfway.
class SpokenNotice : public QWidget {
    Q_OBJECT
  public:
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& text);
    void say(const QStringList& sentences);

  signals:
    // The words as they go to the screen reader.
    void spoken(const QString& words);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void speakNow();

    QStringList waiting_;
    QTimer gather_;
};

} // namespace quillbay
