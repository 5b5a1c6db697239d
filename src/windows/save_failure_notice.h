#pragma once

#include "score_store.h"

#include <QString>

class QWidget;

namespace quillbay {

// Tells the player in one short line that a file could not be saved, and where,
// and when another copy of the game was saving it, that too and to try again;
// a plain message box, not modal, so the game goes on while it stands.
// `what` names the contents: "The high scores", "The player list". With an
// `owner`, the box is that window's own, so taking the focus does not close it.
void showSaveFailure(SaveOutcome outcome, const QString& what, const QString& path,
                     QWidget* owner = nullptr);

// The object name of that message box, for whoever looks for it.
inline constexpr const char* SaveFailureName = "saveFailure";

} // namespace quillbay
