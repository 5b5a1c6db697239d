#pragma once

#include <array>

namespace quillbay {

// Every sound of the game by the event it marks. The numbers are the sounds'
// resource numbers; the sound generator makes exactly these and the build reads
// this list to know which files to expect (tools/sounds/CMakeLists.txt).
inline constexpr int SoundCardReveal = 101;   // a cell of a new card shows its number
inline constexpr int SoundSplashScreen = 102; // the splash window opens
inline constexpr int SoundMainWindow = 103;   // the main window is created
inline constexpr int SoundSpin = 104;         // the splash over the reel row begins
inline constexpr int SoundExit = 105;         // the exit sequence begins
inline constexpr int SoundDaub = 106;         // a card cell is daubed
inline constexpr int SoundLine = 107;         // a line is paid
inline constexpr int SoundFullCard = 108;     // the full-card flash begins
inline constexpr int SoundSkull = 109;        // a reel box reveals a skull
inline constexpr int SoundFree = 110;         // a reel box reveals a FREE
inline constexpr int SoundWild = 111;         // a white wild taken up, a skull turning blue
inline constexpr int SoundMoney = 113;        // a reel box reveals a MONEY
inline constexpr int SoundGameOver = 115;     // the game-over ship, and a total for the table

inline constexpr std::array<int, 13> SoundNumbers{
    SoundCardReveal, SoundSplashScreen, SoundMainWindow, SoundSpin,  SoundExit,
    SoundDaub,       SoundLine,         SoundFullCard,   SoundSkull, SoundFree,
    SoundWild,       SoundMoney,        SoundGameOver,
};

} // namespace quillbay
