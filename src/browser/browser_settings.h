#pragma once

#include "browser_protocol.h"

#include <QUrl>

// The web addresses of the browser, chosen when the game is built (CMake cache
// variables, see browser_addresses.h.in), so a packager can point them
// elsewhere.
namespace quillbay::browser {

using protocol::View;

// The page a Help-menu link opens; an empty URL for a number that names no
// View, which opens no page.
QUrl pageForView(View view);

// What the toolbar's Home and Search buttons open.
QUrl homePage();
QUrl searchPage();

// For tests, which serve every page from a local server at `base` (e.g.
// "http://127.0.0.1:8123/"): each page becomes base + a path of its own. Only a
// loopback http address is taken, so nothing can send the browser to another
// machine; the shipped program never calls this.
void servePagesFrom(const QUrl& base);

} // namespace quillbay::browser
