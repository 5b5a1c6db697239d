#pragma once

#include <QString>

class QWidget;

namespace quillbay {

// Tells the player in one short line that a file could not be saved, and where;
// a plain message box, not modal, so the game goes on while it stands.
// `what` names the contents: "The high scores", "The player list". With an
// `owner`, the box is that window's own, so taking the focus does not close it.
void showSaveFailure(const QString& what, const QString& path, QWidget* owner = nullptr);

// The object name of that message box, for whoever looks for it.
inline constexpr const char* SaveFailureName = "saveFailure";

} // namespace quillbay
