#include "web_engine_switches.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <unistd.h>

namespace quillbay::browser {
namespace {

bool hasGpu() {
    return !QDir(QStringLiteral("/dev/dri"))
                .entryList({QStringLiteral("renderD*")}, QDir::System)
                .isEmpty();
}

// Asks the accessibility bus's own status, without starting the bus.
bool accessibilityStatus(const QString& property) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask.setAutoStartService(false);
    ask << QStringLiteral("org.a11y.Status") << property;
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 2000);
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
           answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool screenReaderOn() {
    return qEnvironmentVariableIntValue("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != 0 ||
           accessibilityStatus(QStringLiteral("ScreenReaderEnabled")) ||
           accessibilityStatus(QStringLiteral("IsEnabled"));
}

} // namespace

void prepareWebEngine() {
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --disable-background-networking";
    // The page is in the accessible tree only with the renderer's
    // accessibility on; it slows every page, so only while a screen reader is.
    if (screenReaderOn()) {
        flags += " --force-renderer-accessibility";
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Without a GPU, the page reaches the screen through OpenGL done in software,
    // which recomposes the whole window twice a second even on a still page: a
    // tenth of a core. Qt Quick's own software renderer leaves a still page asleep.
    if (!hasGpu() && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

} // namespace quillbay::browser
