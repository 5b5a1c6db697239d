// The launcher test's browser program: the test names its page server in
// QUILLBAY_BROWSER_PAGES, read here before the program's main runs. The shipped
// browser has no such file and reads no variable of its own.
#include "browser_settings.h"

namespace {

const bool pagesServed = [] {
    quillbay::browser::servePagesFrom(QUrl(qEnvironmentVariable("QUILLBAY_BROWSER_PAGES")));
    return true;
}();

} // namespace
