/*
 * Tries a fixed list of paths built from the game's folder and returns the first that is an
 * executable file.
 */
#include "browser_program.h"

#include "install_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace quillbay {

QString findBrowserProgram(const QString& gameFolder) {
    const QDir folder(gameFolder);
    const QString name = QStringLiteral("quillbay-browser");
    QStringList candidates{folder.filePath(name)};
    for (const install_layout::ProgramPlace& place : install_layout::ProgramPlaces) {
        candidates << folder.filePath(QLatin1String(place.toLibexec) + QLatin1Char('/') + name);
    }
    // Order decides: a copy beside the game wins over a libexec one. A folder of that name is
    // passed over.
    for (const QString& candidate : candidates) {
        const QFileInfo program(candidate);
        if (program.isFile() && program.isExecutable()) {
            return QDir::cleanPath(program.absoluteFilePath());
        }
    }
    return {};
}

} // namespace quillbay
