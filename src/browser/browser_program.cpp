#include "browser_program.h"

#include "install_layout.h"

#include <QDir>
#include <QFileInfo>

namespace quillbay {

QString findBrowserProgram(const QString& gameFolder) {
    const QDir folder(gameFolder);
    const QString name = QStringLiteral("quillbay-browser");
    for (const QString& candidate :
         {folder.filePath(name),
          folder.filePath(QLatin1String(install_layout::BinToLibexec) + QLatin1Char('/') + name)}) {
        const QFileInfo program(candidate);
        if (program.isFile() && program.isExecutable()) {
            return QDir::cleanPath(program.absoluteFilePath());
        }
    }
    return {};
}

} // namespace quillbay
