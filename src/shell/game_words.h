#pragma once

// Words that the pictures draw and a screen reader reads out: kept here once,
// so that what is heard is what is seen. The artwork generator paints them;
// the windows give them as accessible names and descriptions. UTF-8.
namespace quillbay::words {

inline constexpr const char* Product = "Quillbay";

// What a screen reader calls each window of the game: "Quillbay — High Scores".
inline constexpr const char* WindowNameSeparator = " \u2014 ";

// The headings the map draws above the six labels, in the order sheet,
// stotal, ptotal, hscore, free, spin.
inline constexpr const char* LabelHeadings[6] = {
    "Sheet no.", "Sheet Total", "Player's Total", "Highest Score", "Free Spins", "Spins Remaining",
};

// The painted button under `Labelspin`.
inline constexpr const char* PressToSpin = "Press to Spin";

// The splash: its title invites the player on, and each hot spot of the two
// legend panels names a symbol and writes its rule, Label1 to Label6.
inline constexpr const char* SplashContinue = "Click here to set sail";
inline constexpr const char* SplashContinueHint = "or press any key";

struct SymbolRule {
    const char* name;
    const char* rule;
};

inline constexpr SymbolRule SplashSymbols[6] = {
    {"Skull", "Halves your sheet total. On a bonus sheet it may turn into a blue wild."},
    {"Money", "Adds 1,000 to your sheet total, 1,500 on a bonus sheet."},
    {"Free",
     "From the third FREE of a sheet on, each adds a spin and marks any number in its column."},
    {"Blue Wild", "Marks any one number in the column above it."},
    {"White Wild", "Click it to take it up, then click any number on the card."},
    {"Ship", "Full card: click the ship in the centre for the next sheet. Game Over: click it to "
             "end."},
};

// The About picture, top to bottom.
inline constexpr const char* AboutVersion = "Version 1.0";
inline constexpr const char* AboutParagraphs[5] = {
    "A bingo slot for one player, on a pirate\u2019s map, with a chest of gold for every number "
    "marked off and a ship to carry you from sheet to sheet.",
    "From the makers of Tarnwick and Velmora.",
    "Read about our other games, join the Tarnwick Group, or visit the Dunmore eBay Store: every "
    "one of them is a click away in the Help menu.",
    "Quillbay 1.0 for the Linux desktop.",
    "\u00a9 the makers of Quillbay. Free software under the GNU GPL, version 3 or later.",
};
inline constexpr const char* AboutFarewell = "Fair winds and full cards!";

} // namespace quillbay::words
