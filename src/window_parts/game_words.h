#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// Words that the pictures draw and a screen reader reads out: kept here once,
// so that what is heard is what is seen. The artwork generator paints them;
// the windows give them as accessible names and descriptions. UTF-8, English;
// each is translated in the context named before it
// (QCoreApplication::translate(MapContext, PressToSpin)), in the pictures as
// in the windows.
namespace quillbay::words {

inline constexpr const char* Product = "Quillbay";

// What a screen reader calls each window of the game: "Quillbay High Scores".
// A plain space, since a dash between the words is read out as "em dash".
inline constexpr const char* WindowNameSeparator = " ";

// One of these words in the player's language.
inline QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

inline constexpr const char* MapContext = "Map";
inline constexpr const char* SplashContext = "Splash";
inline constexpr const char* AboutContext = "About";

// The headings the map draws above the six labels, in the order sheet,
// stotal, ptotal, hscore, free, spin.
inline constexpr const char* LabelHeadings[6] = {
    QT_TRANSLATE_NOOP("Map", "Sheet no."),      QT_TRANSLATE_NOOP("Map", "Sheet Total"),
    QT_TRANSLATE_NOOP("Map", "Player's Total"), QT_TRANSLATE_NOOP("Map", "Highest Score"),
    QT_TRANSLATE_NOOP("Map", "Free Spins"),     QT_TRANSLATE_NOOP("Map", "Spins Remaining"),
};

// The painted button under `Labelspin`.
inline constexpr const char* PressToSpin = QT_TRANSLATE_NOOP("Map", "Press to Spin");

// The splash: its title invites the player on, and each hot spot of the two
// legend panels names a symbol and writes its rule, Label1 to Label6.
inline constexpr const char* SplashContinue = QT_TRANSLATE_NOOP("Splash", "Click here to set sail");
inline constexpr const char* SplashContinueHint = QT_TRANSLATE_NOOP("Splash", "or press any key");

struct SymbolRule {
    const char* name;
    const char* rule;
};

inline constexpr SymbolRule SplashSymbols[6] = {
    {QT_TRANSLATE_NOOP("Splash", "Skull"),
     QT_TRANSLATE_NOOP("Splash",
                       "Halves your sheet total. On a bonus sheet it may turn into a blue wild.")},
    {QT_TRANSLATE_NOOP("Splash", "Money"),
     QT_TRANSLATE_NOOP("Splash", "Adds 1,000 to your sheet total, 1,500 on a bonus sheet.")},
    {QT_TRANSLATE_NOOP("Splash", "Free"),
     QT_TRANSLATE_NOOP("Splash", "From the third FREE of a sheet on, each adds a spin and marks "
                                 "any number in its column.")},
    {QT_TRANSLATE_NOOP("Splash", "Blue Wild"),
     QT_TRANSLATE_NOOP("Splash", "Marks any one number in the column above it.")},
    {QT_TRANSLATE_NOOP("Splash", "White Wild"),
     QT_TRANSLATE_NOOP("Splash", "Click it to take it up, then click any number on the card.")},
    {QT_TRANSLATE_NOOP("Splash", "Ship"),
     QT_TRANSLATE_NOOP("Splash", "Full card: click the ship in the centre for the next sheet. "
                                 "Game Over: click it to end.")},
};

// The About picture, top to bottom.
inline constexpr const char* AboutVersion = QT_TRANSLATE_NOOP("About", "Version 1.0");
inline constexpr const char* AboutParagraphs[5] = {
    QT_TRANSLATE_NOOP("About", "A bingo slot for one player, on a pirate\u2019s map, with a chest "
                               "of gold for every number marked off and a ship to carry you from "
                               "sheet to sheet."),
    QT_TRANSLATE_NOOP("About", "From the makers of Tarnwick and Velmora."),
    QT_TRANSLATE_NOOP("About", "Read about our other games, join the Tarnwick Group, or visit the "
                               "Dunmore eBay Store: every one of them is a click away in the Help "
                               "menu."),
    QT_TRANSLATE_NOOP("About", "Quillbay 1.0 for the Linux desktop."),
    QT_TRANSLATE_NOOP("About", "\u00a9 the makers of Quillbay. Free software under the GNU GPL, "
                               "version 3 or later."),
};
inline constexpr const char* AboutFarewell =
    QT_TRANSLATE_NOOP("About", "Fair winds and full cards!");

} // namespace quillbay::words
