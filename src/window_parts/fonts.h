#pragma once

namespace quillbay {

// Makes sure Qt knows the label font: the system's Liberation Serif Bold
// (Debian's fonts-liberation), from the folder the build found it in when
// the system's font configuration does not list it. Call once after the
// application exists.
void makeSureOfLabelFont();

// The label font, always bold: Times New Roman metrics, from Liberation Serif
// Bold.
inline constexpr const char* SerifFamily = "Liberation Serif";

} // namespace quillbay
