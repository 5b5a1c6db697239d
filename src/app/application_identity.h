#pragma once

namespace quillbay {

// Names the program before its QApplication exists: the name gives the per-user
// data folder (Quillbay) and the windows' class, and the desktop entry's id lets
// a dock show the game's icon and group its windows.
void nameTheApplication();

} // namespace quillbay
