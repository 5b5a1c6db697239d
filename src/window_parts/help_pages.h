/*
 * Holds the help text as constant tables: a page is an array of lines, and a line names its kind
 * and fills the fields that kind uses. The closing `HelpPages` array gathers the pages as spans in
 * reading order, so a reader walks pages, then lines, and goes by `part`. The spans own nothing;
 * they point at the arrays above them, which last as long as the program. The strings stay English
 * here, marked for the translation tools, and serve as keys when they are looked up in a
 * catalogue.
 */
#pragma once

#include "game_words.h"

#include <QtGlobal>

#include <array>
#include <span>

// The six help pages, as the artwork lays them out and a screen reader reads
// them: one place for both. UTF-8, English; translated in HelpContext.
namespace quillbay::words {

// The QT_TRANSLATE_NOOP marks below repeat this name as a literal, because lupdate reads the
// source text and does not evaluate constants. The two spellings have to match: a string filed
// under another context is not found at run time and shows in English.
inline constexpr const char* HelpContext = "HelpPages";

enum class HelpPart {
    Title,
    Heading,
    Body,
    // Written with designated initialisers, which leave `text` null.
    Gap,            // `space` pixels of room
    // `text` heads the column of row names, as "Marked in one spin" does on page 4.
    TableHead,      // the column names in `cells`
    // Takes one value or two: "A line" has 1,000 and 2,000, while "2 spins" has 7,000 alone and no
    // TableHead above it.
    TableRow,       // `text` and its values in `cells`
    // The enum's scope keeps this name apart from the struct SymbolRule of game_words.h, which
    // lives in the same namespace.
    SymbolRule,     // the board's `picture`, its name in `text`, its rule in `cells[0]`
    // `cells` goes unused, yet a positional initialiser has to write it as {} to reach `picture`.
    BesideShip,     // `text` beside the centre cell showing `picture`
    // The kind is the whole line: `text` and `picture` are null.
    ColumnsDiagram, // a drawn slice of the card and its reel row
};

// An aggregate filled by position or by designated name, and both depend on the order of the
// fields. Swapping `cells` and `picture` would break the symbol lines; a new field fits at the
// end, with a default. A Gap of 4 names `part` and `space`, and the three fields between take
// their defaults.
struct HelpLine {
    // Has no default: a line that left it out would get the value 0, which is Title.
    HelpPart part;
    // The English doubles as the lookup key, so rewording it loses the translation until the
    // catalogues follow.
    const char* text = nullptr;
    // Entries not given are null: "3 spins or more" holds "10,000" and a null, so test the second
    // before using it.
    std::array<const char*, 2> cells{};
    // A name rather than words for the player, so it carries no translation mark.
    const char* picture = nullptr;
    // Zero outside the Gap lines.
    int space = 0;
};

// clang-format off
inline constexpr HelpLine HelpPage1[] = {
    {HelpPart::Title, QT_TRANSLATE_NOOP("HelpPages", "Welcome to Quillbay")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "What you need")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "A screen of at least 800 \u00d7 600 pixels, and a mouse or the keyboard: the "
                     "arrows move a mark over the board, Space clicks, S spins and T tells the "
                     "scores. A screen reader such as Orca reads every window and says what "
                     "happens. Sound plays when the computer has it; the game plays the same "
                     "without.")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "The object of the game")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "Quillbay is bingo for one player. Each sheet is a card of 25 numbers, and "
                     "every spin brings five results to mark them off with. Fill the card to win "
                     "the sheet bonus and sail on to the next sheet.")},
    {.part = HelpPart::Gap, .space = 4},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "Your spins are your lifeline: spins are used up as you play, good spins and "
                     "full cards earn more, and the game ends when they run out. Survive as many "
                     "sheets as you can by keeping spins in hand.")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "Starting a game")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "Choose New Game from the File menu, or press Ctrl+N. Every game begins with "
                     "20 spins.")},
};

inline constexpr HelpLine HelpPage2[] = {
    {HelpPart::Title, QT_TRANSLATE_NOOP("HelpPages", "Setting Sail")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "Choosing a player")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "The New Game window asks who is playing. Type your name in the box, or open "
                     "its list and pick one of the seven names used last, then click \u201c" "Click "
                     "here to Start\u201d.")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "How play runs")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "The 25 numbers of your card appear one by one. Then the five boxes under the "
                     "card open, one a second, left to right. Each box shows a number for the "
                     "column above it, or a symbol.")},
    {.part = HelpPart::Gap, .space = 4},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "When a box shows a number of your card, click it there to mark it off with a "
                     "treasure chest: 200 points, 250 on a bonus sheet. Five chests in a row, a "
                     "column or a diagonal make a line: 1,000 points, 2,000 on a bonus sheet. Then "
                     "click Press to Spin.")},
    {HelpPart::ColumnsDiagram},
};

// `SplashSymbols` in game_words.h explains these symbols too, in other words and under the context
// "Splash", so a changed rule means two texts and two translations. The money amounts also stand
// in the table of page 4.
inline constexpr HelpLine HelpPage3[] = {
    {HelpPart::Title, QT_TRANSLATE_NOOP("HelpPages", "The Symbols")},
    {HelpPart::SymbolRule, QT_TRANSLATE_NOOP("HelpPages", "Blue Wild"), {QT_TRANSLATE_NOOP("HelpPages", "Marks off any one number in the column above it.")},
     "WILDBLUE"},
    {HelpPart::SymbolRule, QT_TRANSLATE_NOOP("HelpPages", "White Wild"), {QT_TRANSLATE_NOOP("HelpPages", "Click it to set it spinning, then click any number on "
                                          "the card to mark it off.")}, "WILDWHITE"},
    {HelpPart::SymbolRule, QT_TRANSLATE_NOOP("HelpPages", "Money"), {QT_TRANSLATE_NOOP("HelpPages", "Adds 1,000 points to the sheet total, 1,500 on a bonus "
                                     "sheet.")}, "MONEY"},
    {HelpPart::SymbolRule, QT_TRANSLATE_NOOP("HelpPages", "Free"), {QT_TRANSLATE_NOOP("HelpPages", "The third FREE of a sheet gives a free spin, and so does "
                                    "every one after it; each of them also marks off any one "
                                    "number in its column.")}, "FREE"},
    {HelpPart::SymbolRule, QT_TRANSLATE_NOOP("HelpPages", "Skull"), {QT_TRANSLATE_NOOP("HelpPages", "Takes half of your sheet total. On a bonus sheet it may "
                                     "turn into a blue wild instead.")}, "SKULL"},
};

// Figures with a thousands separator are marked for translation, since languages write it
// differently; bare ones such as "200" are not. In the spin table the second value applies once a
// box showed a symbol: four numbers marked off win 5 spins, or 4 with a symbol among the boxes.
inline constexpr HelpLine HelpPage4[] = {
    {HelpPart::Title, QT_TRANSLATE_NOOP("HelpPages", "Bonus Sheets and Spins")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "Bonus sheets")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "Every second sheet of a game, the 2nd, 4th, 6th and so on, is a bonus "
                     "sheet, and it scores higher:")},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::TableHead, "", {QT_TRANSLATE_NOOP("HelpPages", "Normal"), QT_TRANSLATE_NOOP("HelpPages", "Bonus")}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "A number marked off"), {"200", "250"}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "A line"), {QT_TRANSLATE_NOOP("HelpPages", "1,000"), QT_TRANSLATE_NOOP("HelpPages", "2,000")}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "Money"), {QT_TRANSLATE_NOOP("HelpPages", "1,000"), QT_TRANSLATE_NOOP("HelpPages", "1,500")}},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "On a bonus sheet a skull may also turn into a blue wild.")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "Spin bonus")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "Mark off three or more numbers with one spin and you win extra spins:")},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::TableHead, QT_TRANSLATE_NOOP("HelpPages", "Marked in one spin"), {QT_TRANSLATE_NOOP("HelpPages", "Spins won"), QT_TRANSLATE_NOOP("HelpPages", "With Wilds")}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "5 numbers"), {"7", "6"}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "4 numbers"), {"5", "4"}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "3 numbers"), {"3", "2"}},
    {.part = HelpPart::Gap, .space = 2},
    // The board's own caption, quoted: it counts any symbol, not only a wild.
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "\u201cWith Wilds\u201d counts when any of the spin\u2019s five boxes showed "
                     "a symbol, a wild or any other.")},
};

// The bonus goes by the spins in hand before the 5 are added: a card filled with 2 left pays
// 7,000, and the player then holds 7.
inline constexpr HelpLine HelpPage5[] = {
    {HelpPart::Title, QT_TRANSLATE_NOOP("HelpPages", "A Full Card")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "Sheet bonus")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "Mark off all 25 numbers and the sheet is won. The chests flash, and the "
                     "sheet bonus is paid by the spins you have in hand:")},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "3 spins or more"), {QT_TRANSLATE_NOOP("HelpPages", "10,000")}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "2 spins"), {QT_TRANSLATE_NOOP("HelpPages", "7,000")}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "1 spin"), {QT_TRANSLATE_NOOP("HelpPages", "4,000")}},
    {HelpPart::TableRow, QT_TRANSLATE_NOOP("HelpPages", "No spins"), {QT_TRANSLATE_NOOP("HelpPages", "2,000")}},
    {.part = HelpPart::Gap, .space = 2},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "Then 5 bonus spins are added to those in hand.")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "The next sheet")},
    {HelpPart::BesideShip, QT_TRANSLATE_NOOP("HelpPages", "A ship with the word Continue sails into the centre of the card. Click "
                           "it to deal the next sheet: the sheet total goes into your player\u2019s "
                           "total, and the new card begins with a spin of its own, which uses one "
                           "spin."), {}, "SHIP1"},
};

// The closing hint qualifies what a spin costs: with 8 in hand, five plain numbers and none marked
// off leave 8.
inline constexpr HelpLine HelpPage6[] = {
    {HelpPart::Title, QT_TRANSLATE_NOOP("HelpPages", "The End of the Voyage")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "Game over")},
    {HelpPart::BesideShip, QT_TRANSLATE_NOOP("HelpPages", "With no spins left you may still spin, at no cost, and every symbol is "
                           "then a blue wild. When no spin can save the card, the Game Over ship "
                           "appears at the centre of the board: click it to end the game."), {},
     "SHIP2"},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "High scores")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "A total that makes the top ten opens the high-score table with your name in "
                     "it; click Continue to keep it. The best score of all stands in the Scoring "
                     "Zone as the Highest Score.")},
    {HelpPart::Heading, QT_TRANSLATE_NOOP("HelpPages", "A hint")},
    {HelpPart::Body, QT_TRANSLATE_NOOP("HelpPages", "A spin is used up only when it showed a symbol or you marked off a number "
                     "with it. A spin that brings you nothing costs nothing, so spin on!")},
};
// clang-format on

inline constexpr std::array<std::span<const HelpLine>, 6> HelpPages{
    HelpPage1, HelpPage2, HelpPage3, HelpPage4, HelpPage5, HelpPage6,
};

} // namespace quillbay::words
