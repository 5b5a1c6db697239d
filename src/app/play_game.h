#pragma once

class QApplication;

namespace quillbay {

// Shows the splash, then the main window once the player continues, and runs the
// game until it ends; returns the program's exit status.
int playGame(QApplication& app);

} // namespace quillbay
