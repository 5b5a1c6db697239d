#pragma once

#include "player_slots.h"

#include <QPixmap>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace quillbay {

class MainWindowLink;
class ScoreStore;

// Form3: where every game starts. The player types a name or picks a
// remembered one; "Click here to Start" gives it to the game, records it in
// List, closes the window and switches on the main window's Timer0. Closing discards what the
// window holds: the next showing starts with "Select" and an empty list again.
class PlayerSelectionWindow : public QWidget {
    Q_OBJECT
  public:
    PlayerSelectionWindow(const ScoreStore& store, MainWindowLink& mainWindow,
                          QWidget* parent = nullptr);

    // Where the New Game command puts the window before showing it.
    void placeForOpening();

    const PlayerSlots& knownPlayers() const { return KnownPlayers_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void activate();
    void startClicked();
    void reset();

    const ScoreStore& store_;
    MainWindowLink& mainWindow_;
    QComboBox* player_;
    QPushButton* start_;
    QPixmap background_;
    PlayerSlots KnownPlayers_;
    bool knownPlayersRead_ = false;
};

} // namespace quillbay
