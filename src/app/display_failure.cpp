/*
 * Swaps in a message handler for the lifetime of one object and keeps what it catches in
 * file-level state, so two such objects must not overlap. A fatal message ends the process inside
 * the handler; otherwise the destructor replays the rest in order.
 */
#include "display_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quillbay {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// An unset or empty platform counts as xcb. With DISPLAY=:5 the result is "no X server answers at
// DISPLAY :5".
QByteArray reason() {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        platform = "xcb";
    }
    if (!platform.startsWith("xcb")) {
        return "the Qt platform '" + platform + "' did not start";
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return "DISPLAY is not set";
    }
    return "no X server answers at DISPLAY " + display;
}

void holdOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quillbay: cannot open a display: %s\n", reason().constData());
        // Ends here without running destructors, so the held messages are dropped, and Qt never
        // gets to its own abort.
        std::_Exit(1);
    }
    // The category is copied, since the context holds only a pointer to it.
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

DisplayFailureReport::DisplayFailureReport() {
    previousHandler = qInstallMessageHandler(holdOrReport);
}

DisplayFailureReport::~DisplayFailureReport() {
    // Restored before the replay, so a message logged meanwhile cannot grow the vector being
    // walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler != nullptr) {
            previousHandler(message.type, context, message.text);
        } else {
            std::fprintf(stderr, "%s\n",
                         qPrintable(qFormatLogMessage(message.type, context, message.text)));
        }
    }
    heldMessages.clear();
}

} // namespace quillbay
