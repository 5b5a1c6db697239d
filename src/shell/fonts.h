#pragma once

namespace quillbay {

// Makes the bundled label font known to Qt; call once after the application
// exists.
void registerBundledFonts();

// The label font, always bold: Times New Roman metrics, from the bundled
// Liberation Serif Bold.
inline constexpr const char* SerifFamily = "Liberation Serif";

} // namespace quillbay
