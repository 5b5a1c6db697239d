#pragma once

#include <QString>

namespace quillbay {

// The browser program for a game whose executable lies in `gameFolder`: beside
// it in a build tree or a portable copy, in the private libexec folder of an
// installed game. Empty when neither holds it.
QString findBrowserProgram(const QString& gameFolder);

} // namespace quillbay
