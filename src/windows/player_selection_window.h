#pragma once

#include "picture_window.h"
#include "player_slots.h"

class QComboBox;
class QPushButton;

namespace quillbay {

class SpokenNotice;

class MainWindowLink;
class SaveRetry;
class ScoreStore;

// Form3: where every game starts. The player types a name or picks a
// remembered one; "Click here to Start" gives it to the game, records it in
// List, closes the window and switches on the main window's Timer0. Closing discards what the
// window holds: the next showing starts with "Select" and an empty list again.
class PlayerSelectionWindow : public PictureWindow {
    Q_OBJECT
  public:
    PlayerSelectionWindow(const ScoreStore& store, MainWindowLink& mainWindow,
                          QWidget* parent = nullptr);

    const PlayerSlots& knownPlayers() const { return KnownPlayers_; }

  protected:
    void activated() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startClicked();
    void reset();

    const ScoreStore& store_;
    MainWindowLink& mainWindow_;
    QComboBox* player_;
    QPushButton* start_;
    SaveRetry* save_; // outlives the window's closing: the game has started
    SpokenNotice* notice_ = nullptr;
    PlayerSlots KnownPlayers_;
};

} // namespace quillbay
