/*
 * Turns a View, Home or Search into a URL through one lookup, which a process-wide test base
 * redirects from the moment it is set.
 */
#include "browser_settings.h"

#include "page_table.h"

#include <QHostAddress>
#include <QString>

namespace quillbay::browser {

namespace {

using pages::Page;

// Empty unless a test serves the pages; see servePagesFrom().
QUrl& testBase() {
    static QUrl base;
    return base;
}

QUrl addressOf(const Page& page) {
    const QUrl& base = testBase();
    if (base.isEmpty()) {
        return QUrl(QString::fromLatin1(page.address));
    }
    return base.resolved(QUrl(QString::fromLatin1(page.testPath)));
}

} // namespace

void servePagesFrom(const QUrl& base) {
    const bool loopback =
        base.host() == QLatin1String("localhost") || QHostAddress(base.host()).isLoopback();
    // A refused base also clears an earlier one, which brings the built-in addresses back.
    testBase() =
        base.isValid() && base.scheme() == QLatin1String("http") && loopback ? base : QUrl();
}

QUrl pageForView(View view) {
    const Page* page = pages::pageOf(view);
    return page != nullptr ? addressOf(*page) : QUrl();
}

QUrl homePage() {
    return addressOf(pages::Home);
}
QUrl searchPage() {
    return addressOf(pages::Search);
}

} // namespace quillbay::browser
