#pragma once

#include "board_narration.h"
#include "game_state.h"
#include "mark_moves.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QAbstractButton;
class QLabel;

namespace quillbay {

class Board;
class BoardEvents;
class FocusMark;
class HotSpot;
class PictureView;
class SpokenNotice;
namespace testing {
struct WindowPeek;
}

// The board of Form1: the map, the thirty picture boxes, the six score labels
// and the spin area, laid out at their places in twips. It shows what the core
// holds; `refresh` brings it up to date and touches only what changed. Clicks
// go back to the core through the board's events.
//
// The keyboard plays it too: the arrows, Home and End move a mark over the
// boxes and the spin area, Space or Return clicks what the mark rests on, S
// clicks the spin area and T has a screen reader say the scoreboard. A key is
// turned into the very click the mouse gives, so a disabled box stays deaf to
// both. The mark shows from the first arrow key and hides again on a mouse
// click; a screen reader is told of each box the mark reaches, and of what
// happens on the board, through a notification.
class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    BoardWidget(const Board& board, BoardEvents& events, QWidget* parent = nullptr);

    void refresh();
    // Words for a screen reader: gathered with what the board says, or the
    // last, at once and alone.
    void say(const QString& words);
    void sayLast(const QString& words);

    // Where the board tells what happens, to be put into words.
    BoardNews& news() { return narration_; }

    PictureView* picture(int box) const { return pictures_[box - 1]; }
    QLabel* label(Label which) const { return labels_[static_cast<int>(which)]; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend struct testing::WindowPeek;

    void moveMark(MarkMove move);
    void showMark();
    void hideMark();
    // Spins remaining, the totals, the best score, the sheet and the FREEs.
    void sayScoreboard();
    void tellReaderWhereTheMarkIs();
    void clickUnderMark();
    // A key that does nothing says why, once, until something else is said.
    void sayRefusal(const QString& why);
    QString whySpinIsRefused() const;
    QString whyDaubIsRefused() const;
    QAbstractButton* underMark() const;

    const Board& board_;
    BoardEvents& events_;
    std::array<PictureView*, 30> pictures_{};
    std::array<BoxFace, 30> faces_{}; // what each box was last told to show
    std::array<QLabel*, 6> labels_{};
    HotSpot* Labelspin_ = nullptr;
    FocusMark* focusMark_ = nullptr;
    SpokenNotice* notice_ = nullptr;
    QAbstractButton* readerMark_ = nullptr; // the box a screen reader is told has the focus
    BoardNarration narration_;
    QString refused_; // the refusal last said
    MarkPlace markPlace_;
    bool markShown_ = false;
    QString windowPicture_;
    QPixmap background_;
};

} // namespace quillbay
