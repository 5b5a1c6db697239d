#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace quillbay {

// `text` without the marks a speech synthesiser reads out by name at a screen
// reader's usual settings (quotes, brackets, colons, semicolons, dashes): a
// pause mark becomes a comma, a quote or bracket goes.
QString withoutSpokenMarks(const QString& text);

// What a screen reader should say when something happens away from the focus.
// Qt 6.4 has no announcement event, and Orca cannot use its name or
// description changes (their data is the object, not the words), but Orca
// speaks a notification the moment it shows. Each utterance is one: a new,
// invisible, one-pixel child of the window that the mouse never meets, so no
// screen reader can hold on to an old name. What is said within a moment is
// said together, so a daub and the line it completes are not cut off halfway.
// A screen reader passes over a notification of a window that is not active,
// so words said while another window holds the focus (the game's own, closing)
// wait for the window to be active again, a moment at the most.
class SpokenNotice : public QObject {
    Q_OBJECT
  public:
    explicit SpokenNotice(QWidget* window);

    void say(const QString& text);
    void say(const QStringList& sentences);
    // What waits is said now, not a moment later.
    void speakNow();
    // The last words before the window goes, said now and alone: what was
    // still gathering no longer matters.
    void sayLast(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // The words as they go to the screen reader.
    void spoken(const QString& words);

  private:
    // Says what waits, active window or not.
    void utter();

    QWidget* window_;
    QStringList waiting_;
    QTimer gather_;
    QTimer activeWait_;
    // The utterance before the last stays a moment, while it is still read.
    QPointer<QWidget> earlier_;
    QPointer<QWidget> last_;
    QWidget* bar_;
};

} // namespace quillbay
