#pragma once

#include "game_state.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace quillbay {

class Board;
class BoardEvents;
class ClickArea;
class PictureView;

// The board of Form1: the map, the thirty picture boxes, the six score labels
// and the spin area, laid out at their places in twips. It shows what the core
// holds; `refresh` brings it up to date and touches only what changed. Clicks
// go back to the core through the board's events.
class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    BoardWidget(const Board& board, BoardEvents& events, QWidget* parent = nullptr);

    void refresh();

    PictureView* picture(int box) const { return pictures_[box - 1]; }
    ClickArea* labelspin() const { return Labelspin_; }
    QLabel* label(Label which) const { return labels_[static_cast<int>(which)]; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Board& board_;
    BoardEvents& events_;
    std::array<PictureView*, 30> pictures_{};
    std::array<QLabel*, 6> labels_{};
    ClickArea* Labelspin_ = nullptr;
    QString windowPicture_;
    QPixmap background_;
};

} // namespace quillbay
