/*
 * Turns a failed page load into a self-contained HTML page that names the address and explains the
 * failure. classifyLoadFailure() sorts the engine's flags and number into a LoadFailure;
 * deadLinkPage() takes that with the address, has reasonFor() choose the sentence and fills a
 * template. Text is escaped only there, as it enters the markup, so the helpers return it raw.
 */
#include "dead_link_page.h"

#include "cursor_and_icon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

namespace quillbay::browser {

namespace {

// Chromium's net error numbers the page tells apart.
constexpr int NameNotResolved = -105;
constexpr int NameResolutionFailed = -137;
constexpr int InternetDisconnected = -106;
constexpr int NoAnswerErrors[] = {
    -7,   // TIMED_OUT
    -15,  // SOCKET_NOT_CONNECTED
    -100, // CONNECTION_CLOSED
    -101, // CONNECTION_RESET
    -102, // CONNECTION_REFUSED
    -104, // CONNECTION_FAILED
    -109, // ADDRESS_UNREACHABLE
    -118, // CONNECTION_TIMED_OUT
    -324, // EMPTY_RESPONSE
};

QString reasonFor(const QUrl& address, const LoadFailure& failure) {
    // An address such as a file URL has no host; it is then named whole, so that the sentence has
    // no gap.
    const QString host = address.host().isEmpty() ? address.toString() : address.host();
    switch (failure.kind) {
    case LoadFailure::Kind::NameNotFound:
        return QCoreApplication::translate(
                   "DeadLinkPage",
                   "No computer called %1 could be found. The address may be mistyped, or this "
                   "computer may be offline.")
            .arg(host);
    case LoadFailure::Kind::Offline:
        return QCoreApplication::translate("DeadLinkPage",
                                           "This computer is not connected to a network.");
    case LoadFailure::Kind::NoAnswer:
        return QCoreApplication::translate(
                   "DeadLinkPage",
                   "The computer at %1 did not answer. It may be down for a while, or this "
                   "computer may be offline.")
            .arg(host);
    case LoadFailure::Kind::Untrusted:
        return QCoreApplication::translate(
                   "DeadLinkPage",
                   "The computer at %1 could not prove that it is the one named in the address, "
                   "so the page was not opened.")
            .arg(host);
    case LoadFailure::Kind::ErrorStatus:
        // Both values go in with one arg() call, which replaces the markers in a single pass;
        // chained calls could take a %2 inside the host text for the second marker.
        return QCoreApplication::translate(
                   "DeadLinkPage",
                   "The computer at %1 answered, but with an error (%2) instead of the page.")
            .arg(host, QString::number(failure.code));
    case LoadFailure::Kind::Other:
        break;
    }
    return QCoreApplication::translate("DeadLinkPage", "The page could not be loaded (error %1).")
        .arg(failure.code);
}

// The game's icon, drawn into the page.
QString iconData() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG travels inside the page as a data URL, so showing it needs no further request.
    bingoIcon().pixmap(64, 64).save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

// The flags are tested before the number: an HTTP status such as 404 and an engine error such as
// -102 arrive in the same int, and only httpStatus tells them apart. With both flags false, -105
// gives NameNotFound, -106 Offline, -102 NoAnswer, and an unlisted number such as -2 Other. The
// code is kept in each case, though reasonFor() prints it only for ErrorStatus and Other.
LoadFailure classifyLoadFailure(bool httpStatus, bool certificate, int code) {
    using Kind = LoadFailure::Kind;
    if (httpStatus) {
        return {Kind::ErrorStatus, code};
    }
    if (certificate) {
        return {Kind::Untrusted, code};
    }
    if (code == NameNotResolved || code == NameResolutionFailed) {
        return {Kind::NameNotFound, code};
    }
    if (code == InternetDisconnected) {
        return {Kind::Offline, code};
    }
    for (const int noAnswer : NoAnswerErrors) {
        if (code == noAnswer) {
            return {Kind::NoAnswer, code};
        }
    }
    return {Kind::Other, code};
}

QString deadLinkTitle() {
    return QCoreApplication::translate("DeadLinkPage", "Page not opened");
}

QString deadLinkPage(const QUrl& address, const LoadFailure& failure) {
    // Parchment and sepia ink, the colours of the game's own windows; the
    // game's lettering face where the system has it.
    static const QString page = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
        "html{background:#c9a86a;}"
        "body{max-width:40em;margin:3em auto;padding:1.5em 2em;background:#ecd9a8;"
        "color:#3a2412;border:3px solid #8a5224;border-radius:6px;"
        "font:16px 'Liberation Serif','Times New Roman',serif;}"
        "h1{font-size:1.6em;margin:0 0 .6em;display:flex;align-items:center;gap:.5em;}"
        "h1 img{width:48px;height:48px;}"
        ".address{font:15px 'Liberation Sans',sans-serif;background:#f6f1e2;padding:.4em .6em;"
        "border:1px solid #c9a86a;word-break:break-all;}"
        ".hint{color:#6b4a2a;}"
        "</style></head><body>"
        "<h1><img alt=\"\" src=\"%2\">%3</h1>"
        "<p class=\"address\">%4</p><p class=\"reason\">%5</p><p class=\"hint\">%6</p>"
        "</body></html>");
    // One arg() call fills all six markers in a single pass, so a %1 or %20 in the address stays
    // as it is. The icon goes in unescaped because base64 has no character that HTML treats
    // specially.
    return page.arg(
        deadLinkTitle().toHtmlEscaped(), iconData(),
        QCoreApplication::translate("DeadLinkPage", "This page could not be opened")
            .toHtmlEscaped(),
        address.toDisplayString().toHtmlEscaped(), reasonFor(address, failure).toHtmlEscaped(),
        QCoreApplication::translate("DeadLinkPage",
                                    "Alt+Left or Back returns to the page before, Alt+Home or Home "
                                    "opens the home page, and Escape closes the browser.")
            .toHtmlEscaped());
}

} // namespace quillbay::browser
