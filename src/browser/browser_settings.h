#pragma once

#include <QUrl>

// The web addresses of the browser, kept together so that a maintainer can
// change them in one place. The maker and its products are fictional, so the
// pages live under the reserved example domains.
namespace quillbay::browser {

// The page a Help-menu link opens, by its View number; an empty URL for any
// other number, which opens no page.
QUrl pageForView(int view);

// What the toolbar's Home and Search buttons open.
QUrl homePage();
QUrl searchPage();

} // namespace quillbay::browser
