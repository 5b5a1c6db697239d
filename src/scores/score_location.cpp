/*
 * Settles the score folder in two steps: probeProgramFolder asks the disk about the program's
 * folder, and chooseScoreLocation applies the rule to those facts without touching the disk.
 */
#include "score_location.h"

#include "install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillbay {

ScoreLocation chooseScoreLocation(const ProgramFolder& program, const QString& userFolder) {
    // With no program path there is nothing to read beside the program, so it counts as installed.
    if (program.path.isEmpty() || program.installed) {
        return {userFolder, {}};
    }
    if (program.writable) {
        return {program.path, {}};
    }
    return {userFolder, program.path};
}

ProgramFolder probeProgramFolder(const QString& path) {
    bool installed = false;
    for (const install_layout::ProgramPlace& place : install_layout::ProgramPlaces) {
        // One place whose metainfo file exists is enough; the later ones are then not looked up.
        installed =
            installed || QFileInfo::exists(QDir(path).filePath(QLatin1String(place.toMetainfo)));
    }
    return {path, installed, QFileInfo(path).isWritable()};
}

ScoreLocation scoreLocation() {
    const QString path = QCoreApplication::applicationDirPath();
    ScoreLocation location =
        chooseScoreLocation(probeProgramFolder(path),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (location.folder != path) {
        QDir().mkpath(location.folder);
    }
    return location;
}

} // namespace quillbay
