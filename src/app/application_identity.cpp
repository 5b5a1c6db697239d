/*
 * Hands a fixed name, and the version and desktop id from install_layout, to static Qt setters,
 * which need no application object.
 */
#include "application_identity.h"

#include "install_layout.h"

#include <QGuiApplication>

namespace quillbay {

void nameTheApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("Quillbay"));
    QGuiApplication::setApplicationVersion(QLatin1String(install_layout::Version));
    QGuiApplication::setDesktopFileName(QLatin1String(install_layout::DesktopId));
}

} // namespace quillbay
