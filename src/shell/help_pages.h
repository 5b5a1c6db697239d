/*
 * Holds the wording and layout cues of the help as compile-time tables; nothing here draws or
 * speaks. Each page is an array of HelpLine in reading order, and HelpPages gathers the arrays as
 * spans because their lengths differ. The part of a line tells which of its other fields carry
 * meaning. Figures in the prose are plain text tied to no constant, so a changed game rule has to
 * be carried into them by hand, and into SplashSymbols in game_words.h, which words some of the
 * same rules again.
 */
#pragma once

#include <array>
#include <span>

// The six help pages, as the artwork lays them out and a screen reader reads
// them: one place for both. UTF-8.
namespace quillbay::words {

// Being a scoped enum, it can have a SymbolRule of its own beside the struct SymbolRule that
// game_words.h declares in the same namespace. A new kind of line needs a value here and handling
// wherever the pages are laid out or read aloud.
enum class HelpPart {
    Title,
    Heading,
    Body,
    Gap,            // `space` pixels of room
    TableHead,      // the column names in `cells`
    TableRow,       // `text` and its values in `cells`
    SymbolRule,     // the board's `picture`, its name in `text`, its rule in `cells[0]`
    BesideShip,     // `text` beside the centre cell showing `picture`
    ColumnsDiagram, // a drawn slice of the card and its reel row
};

// The pages fill this by position, so the order of the members matters: moving `cells` or
// `picture` would break the lines that give them, and a new member belongs at the end. A line that
// needs only `space` names its fields instead of filling those between. Fields left out are null
// or 0, so `text`, either cell and `picture` have to be checked before use unless the part
// promises them.
struct HelpLine {
    HelpPart part;
    const char* text = nullptr;
    std::array<const char*, 2> cells{};
    const char* picture = nullptr;
    int space = 0;
};

// clang-format off
inline constexpr HelpLine HelpPage1[] = {
    {HelpPart::Title, "Welcome to Quillbay"},
    {HelpPart::Heading, "What you need"},
    {HelpPart::Body, "A screen of at least 800 \u00d7 600 pixels, a mouse and a sharp eye. Sound is "
                     "played when the computer has it; the game plays just the same without."},
    {HelpPart::Heading, "The object of the game"},
    {HelpPart::Body, "Quillbay is bingo for one player. Each sheet is a card of 25 numbers, and "
                     "every spin brings five results to mark them off with. Fill the card to win "
                     "the sheet bonus and sail on to the next sheet."},
    {.part = HelpPart::Gap, .space = 4},
    {HelpPart::Body, "Your spins are your lifeline: spins are used up as you play, good spins and "
                     "full cards earn more, and the game ends when they run out. Survive as many "
                     "sheets as you can by keeping spins in hand."},
    {HelpPart::Heading, "Starting a game"},
    {HelpPart::Body, "Choose New Game from the File menu, or press Ctrl+N. Every game begins with "
                     "20 spins."},
};

// The seven names are the slots List keeps after the current player, and "Press to Spin" repeats
// words::PressToSpin. The points for a chest and for a line stand again in the table of HelpPage4,
// so both pages change together. The ColumnsDiagram line carries no text at all.
inline constexpr HelpLine HelpPage2[] = {
    {HelpPart::Title, "Setting Sail"},
    {HelpPart::Heading, "Choosing a player"},
    {HelpPart::Body, "The New Game window asks who is playing. Type your name in the box, or open "
                     "its list and pick one of the seven names used last, then click \u201cClick "
                     "here to Start\u201d."},
    {HelpPart::Heading, "How play runs"},
    {HelpPart::Body, "The 25 numbers of your card appear one by one. Then the five boxes under the "
                     "card open, one a second, left to right. Each box shows a number for the "
                     "column above it, or a symbol."},
    {.part = HelpPart::Gap, .space = 4},
    {HelpPart::Body, "When a box shows a number of your card, click it there to mark it off with a "
                     "treasure chest: 200 points, 250 on a bonus sheet. Five chests in a row, a "
                     "column or a diagonal make a line: 1,000 points, 2,000 on a bonus sheet. Then "
                     "click Press to Spin."},
    {HelpPart::ColumnsDiagram},
};

// Each line gives name, rule and picture in that order, the rule in braces because it is the first
// of the two cells; the second stays null. SplashSymbols tells the same five rules in shorter
// words, and the Money amounts come once more in HelpPage4.
inline constexpr HelpLine HelpPage3[] = {
    {HelpPart::Title, "The Symbols"},
    {HelpPart::SymbolRule, "Blue Wild", {"Marks off any one number in the column above it."},
     "WILDBLUE"},
    {HelpPart::SymbolRule, "White Wild", {"Click it to set it spinning, then click any number on "
                                          "the card to mark it off."}, "WILDWHITE"},
    {HelpPart::SymbolRule, "Money", {"Adds 1,000 points to the sheet total, 1,500 on a bonus "
                                     "sheet."}, "MONEY"},
    {HelpPart::SymbolRule, "Free", {"The third FREE of a sheet gives a free spin, and so does "
                                    "every one after it; each of them also marks off any one "
                                    "number in its column."}, "FREE"},
    {HelpPart::SymbolRule, "Skull", {"Takes half of your sheet total. On a bonus sheet it may "
                                     "turn into a blue wild instead."}, "SKULL"},
};

// The two tables share one form: a TableHead names the two value columns, and the rows after it
// fill them in the same order. The first table has no name for its label column, so its text is
// empty rather than null. In the second, four numbers marked in one spin win 5 spins, or 4 when a
// box of that spin showed a symbol.
inline constexpr HelpLine HelpPage4[] = {
    {HelpPart::Title, "Bonus Sheets and Spins"},
    {HelpPart::Heading, "Bonus sheets"},
    {HelpPart::Body, "Every second sheet of a game, the 2nd, 4th, 6th and so on, is a bonus "
                     "sheet, and it scores higher:"},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::TableHead, "", {"Normal", "Bonus"}},
    {HelpPart::TableRow, "A number marked off", {"200", "250"}},
    {HelpPart::TableRow, "A line", {"1,000", "2,000"}},
    {HelpPart::TableRow, "Money", {"1,000", "1,500"}},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::Body, "On a bonus sheet a skull may also turn into a blue wild."},
    {HelpPart::Heading, "Spin bonus"},
    {HelpPart::Body, "Mark off three or more numbers with one spin and you win extra spins:"},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::TableHead, "Marked in one spin", {"Spins won", "With a symbol"}},
    {HelpPart::TableRow, "5 numbers", {"7", "6"}},
    {HelpPart::TableRow, "4 numbers", {"5", "4"}},
    {HelpPart::TableRow, "3 numbers", {"3", "2"}},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::Body, "\u201cWith a symbol\u201d counts when any of the spin\u2019s five boxes showed "
                     "a symbol, wild or not."},
};

// These rows have a single value and no TableHead above them, so their second cell is null. As the
// page tells it, a card filled with 2 spins in hand pays 7,000, the 5 bonus spins then make 7, and
// the first spin of the new sheet leaves 6.
inline constexpr HelpLine HelpPage5[] = {
    {HelpPart::Title, "A Full Card"},
    {HelpPart::Heading, "Sheet bonus"},
    {HelpPart::Body, "Mark off all 25 numbers and the sheet is won. The chests flash, and the "
                     "sheet bonus is paid by the spins you have in hand:"},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::TableRow, "3 spins or more", {"10,000"}},
    {HelpPart::TableRow, "2 spins", {"7,000"}},
    {HelpPart::TableRow, "1 spin", {"4,000"}},
    {HelpPart::TableRow, "No spins", {"2,000"}},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::Body, "Then 5 bonus spins are added to those in hand."},
    {HelpPart::Heading, "The next sheet"},
    {HelpPart::BesideShip, "A ship with the word Continue sails into the centre of the card. Click "
                           "it to deal the next sheet: the sheet total goes into your player\u2019s "
                           "total, and the new card begins with a spin of its own, which uses one "
                           "spin.", {}, "SHIP1"},
};

// The empty braces in the BesideShip line stand for the unused cells, so that the picture name
// lands in `picture`. "Top ten" is the size of ScoreTable, and "Highest Score" repeats the heading
// in LabelHeadings. A page added after this one needs an entry in HelpPages and a larger size
// there: an entry without the size does not compile, and a size without the entry leaves an empty
// page at the end.
inline constexpr HelpLine HelpPage6[] = {
    {HelpPart::Title, "The End of the Voyage"},
    {HelpPart::Heading, "Game over"},
    {HelpPart::BesideShip, "With no spins left you may still spin, at no cost, and every symbol is "
                           "then a blue wild. When no spin can save the card, the Game Over ship "
                           "appears at the centre of the board: click it to end the game.", {},
     "SHIP2"},
    {HelpPart::Heading, "High scores"},
    {HelpPart::Body, "A total that makes the top ten opens the high-score table with your name in "
                     "it; click Continue to keep it. The best score of all stands in the Scoring "
                     "Zone as the Highest Score."},
    {HelpPart::Heading, "A hint"},
    {HelpPart::Body, "A spin is used up only when it showed a symbol or you marked off a number "
                     "with it. A spin that brings you nothing costs nothing, so spin on!"},
};
// clang-format on

inline constexpr std::array<std::span<const HelpLine>, 6> HelpPages{
    HelpPage1, HelpPage2, HelpPage3, HelpPage4, HelpPage5, HelpPage6,
};

} // namespace quillbay::words
