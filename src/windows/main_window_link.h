#pragma once

#include "ship.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

namespace quillbay {

// What the high-score and player-selection windows may reach of the main
// window: its position, `Ship` and the saving of the table, the total
// `ptotal` shows, its own caption, its new-game deal (`Timer0`), the name the
// game was started under, and its screen reader's words. Nothing else.
class MainWindowLink {
  public:
    virtual ~MainWindowLink() = default;
    // Left and Top of Form1: the top-left corner of its frame, in pixels.
    virtual QPoint position() const = 0;
    virtual ShipState ship() const = 0;
    // The table with the ended game's total in it is saved.
    virtual void tableSaved() = 0;
    // The player total that `ptotal` shows.
    virtual std::int32_t playerTotal() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    // Starts the new-game deal (`Timer0`), as the player window does once a
    // name is chosen.
    virtual void startNewGameDeal() = 0;
    // The name chosen in the player window, held by the game whatever became of
    // the save of List: the high-score entry is credited to it.
    virtual QString currentPlayer() const = 0;
    virtual void setCurrentPlayer(const QString& name) = 0;
    // Words for a screen reader, said on the board: what became of a window's
    // work once the window has gone.
    virtual void say(const QString& words) = 0;
};

// The main window's position, read afresh each time a window places itself.
inline std::function<QPoint()> positionOf(const MainWindowLink& mainWindow) {
    return [&mainWindow] { return mainWindow.position(); };
}

} // namespace quillbay
