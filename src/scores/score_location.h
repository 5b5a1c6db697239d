#pragma once

#include <QString>

namespace quillbay {

// Where Data and List are kept. `folder` receives every write; a file it does
// not hold yet is read from `readOnlyFolder` when that is set.
struct ScoreLocation {
    QString folder;
    QString readOnlyFolder;

    bool operator==(const ScoreLocation&) const = default;
};

// What the rule needs to know about the program's own folder.
struct ProgramFolder {
    QString path;
    bool installed = false; // its install layout lies around it
    bool writable = false;
};

// An installed game keeps the player's files in the player's folder and never
// beside the program. A portable copy or a build tree keeps them beside the
// program while that folder is writable; an unwritable one is still read, and
// the writes go to the player's folder.
ScoreLocation chooseScoreLocation(const ProgramFolder& program, const QString& userFolder);

// What the rule needs to know of the folder at `path`.
ProgramFolder probeProgramFolder(const QString& path);

// The rule for this program, with the player's folder created when it is used.
ScoreLocation scoreLocation();

} // namespace quillbay
