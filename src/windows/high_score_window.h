#pragma once

#include "picture_window.h"
#include "score_entry.h"
#include "score_rows.h"
#include "score_store.h"

#include <QString>

#include <vector>

class QLabel;

namespace quillbay {

class HotSpot;
class MainWindowLink;
class SaveRetry;
class SpokenNotice;
namespace testing {
struct WindowPeek;
}

// Form2: the ten best results, and the place where a finished game's total
// enters the table. Each activation re-reads Data: with `Ship` EntersTable the total of
// `ptotal` is entered in memory under the name the game was started with, and
// "Continue" enters it into Data as the file stands then and saves it, once
// another copy of the game saving at that moment is done; a save that fails is
// told and leaves the entry open, so Continue can try again.
// Otherwise the table is only shown. Losing the focus closes the window without saving. Closing
// discards everything the window holds.
class HighScoreWindow : public PictureWindow {
    Q_OBJECT
  public:
    // `outside` tells whether a window outside the program is the game's.
    HighScoreWindow(const ScoreStore& store, MainWindowLink& mainWindow,
                    OutsideWindowOfTheGame outside = {}, QWidget* parent = nullptr);

  protected:
    void activated() override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend struct testing::WindowPeek;

    struct State {
        quillbay::ScoreTable ScoreTable;
        QString CurrentPlayer;
        int BeatenCount = 0;
        ScoreEntry entry; // the finished game's, in insert mode
    };

    void runShowMode();
    void runInsertMode();
    void continueClicked();
    void entrySaved(SaveOutcome outcome);
    void showRows(std::vector<PrintedRow> rows);
    void sayTable();
    // Where the ended game's total stands in the table being entered, or 0.
    int entryPlace() const;

    const ScoreStore& store_;
    MainWindowLink& mainWindow_;
    HotSpot* Label1_;
    SpokenNotice* notice_;
    SaveRetry* save_;
    State state_;
    std::vector<PrintedRow> rows_;
    std::vector<QLabel*> readRows_;
};

} // namespace quillbay
