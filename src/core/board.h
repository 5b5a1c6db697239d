#pragma once

#include "box_geometry.h"
#include "game_state.h"
#include "ports.h"
#include "ship.h"
#include "sound_catalogue.h"
#include "timers.h"

#include <string>

namespace quillbay {

namespace testing {
struct BoardSetUp;
}

// The main window's game: its state, its timers and every handler of the board.
// Events come in (window lifecycle, clicks, ticks); the state, the timers, sounds
// and requests to the window layer go out. No handler waits: a phase is one
// timer's handler, and the phases are kept apart only by the handlers' guards and
// by which timers are switched on, so that a handler can be read on its own.
class Board {
  public:
    Board(RandomSource& random, SoundOutput& sound, ScoreFiles& files, WindowRequests& windows);

    // The window's lifecycle.
    void initialize();
    void load();

    // What the player does. A click on a disabled box or on a disabled
    // `Labelspin` is never delivered: a disabled control takes no clicks.
    void clickPicture(int box); // 1 to 30
    void clickLabelspin();

    // What the timer driver does.
    void tick(TimerId timer);

    // What the player-selection window does to start a game.
    void startNewGame() { timers_.enable(TimerId::NewGameDeal); }

    // File > Exit, once the game windows are closed.
    void startExitSequence();

    // What the high-score window does once it has saved the table with the
    // ended game's total in it.
    void tableSaved();

    // What the shell shows and drives; only the events above change them.
    const GameState& state() const { return s_; }
    const Timers& timers() const { return timers_; }

    // A label's caption, as the player sees it.
    std::string caption(Label label) const;

    // Who is told what happens (a screen reader's narration); until then no one.
    void tellNewsTo(BoardNews& news) { news_ = &news; }

  private:
    // Tests set up the positions they start from (tests/support/board_set_up.h).
    friend struct testing::BoardSetUp;

    // Game start and card deal.
    void newGame();
    void dealCard();

    // Spin and draw.
    void spinRequest();
    void splash();
    void normalDraw();
    void cardRevealAndFirstDraw();
    void drawFiveResults();
    void fillReel();
    void lastSpinAssessment();

    // Reel reveal and symbols.
    void revealStep();
    void skullPenalty();
    void blueWildFrame();
    void takeUpWhiteWild(int c);
    void whiteWildFrame();
    void whiteWildClosing();

    // Daubing the card.
    void DaubCell(int c, int r);

    // Line check, flashes.
    void lineCheck();
    void winningLineFlash();
    void fullCardFlash();

    // Ship cell, next sheet and game end.
    void shipSteps();
    void nextSheetDeal();
    void settleTheSheet();
    void gameEnd();
    void gameOverEvent();

    // Exit sequence.
    void exitTick();

    void PlaySound(int number); // a number of the sound catalogue
    void StopSound();
    // The face goes by value: four bytes in a register, not a store read back whole.
    void show(int box, BoxFace face) {
        auto& shown = s_.Picture(box);
        if (shown.face != face) {
            shown.face = face;
            shown.picture = faceName(isReelBox(box), face);
        }
    }
    bool whiteWildHeld() const { return s_.WhiteWildColumn > 0; }

    RandomSource& random_;
    SoundOutput& sound_;
    ScoreFiles& files_;
    WindowRequests& windows_;
    BoardNews* news_;
    GameState s_;
    Timers timers_;
};

// Column c of the card takes its numbers from columnBase(c) to
// columnBase(c) + NumbersPerColumn - 1: 1 to 15, 16 to 30, ..., 61 to 75.
inline constexpr int NumbersPerColumn = 15;
inline constexpr int columnBase(int c) {
    return NumbersPerColumn * (c - 1) + 1;
}

} // namespace quillbay
