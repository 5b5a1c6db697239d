#pragma once

#include <QString>
#include <QUrl>

// The browser's own page for an address that could not be shown, in the
// game's look instead of the web engine's: which address failed and why, in
// plain words. It stands in the failed address's place in the history, so
// Back, Forward, Refresh and Home work on it as on any page.
namespace quillbay::browser {

// Why the page could not be shown, as the web engine tells it.
struct LoadFailure {
    enum class Kind {
        NameNotFound, // the host's name does not resolve
        Offline,      // no network at all
        NoAnswer,     // the server refused, timed out or cannot be reached
        Untrusted,    // its certificate does not hold
        ErrorStatus,  // the server answered with an error status (code)
        Other,        // anything else (code: the engine's error number)
    };
    Kind kind = Kind::Other;
    int code = 0;
};

// What the engine's error domain and code mean for the player.
// `httpStatus` is true when the code is the server's HTTP status.
LoadFailure classifyLoadFailure(bool httpStatus, bool certificate, int code);

// The page's whole HTML; every piece of the address is escaped.
QString deadLinkPage(const QUrl& address, const LoadFailure& failure);

// The page's title, which the view shows as its title.
QString deadLinkTitle();

} // namespace quillbay::browser
