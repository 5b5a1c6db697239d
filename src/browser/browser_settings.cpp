#include "browser_settings.h"

#include <QHostAddress>
#include <QString>

#include <array>

namespace quillbay::browser {

namespace {

struct Page {
    int view; // 0 for the pages that no View opens
    const char* address;
    const char* testPath; // the page's path under a test server, see testBase()
};

// View 2 "Dunmore eBay Store", 3 "Tarnwick", 4 "Velmora", 5 "Tarnwick Group".
constexpr std::array<Page, 4> ViewPages{{
    {2, "https://marketplace.example.com/stores/dunmore", "dunmore-store.html"},
    {3, "https://dunmore.example.com/tarnwick", "tarnwick.html"},
    {4, "https://dunmore.example.com/velmora", "velmora.html"},
    {5, "https://groups.example.org/g/tarnwick", "tarnwick-group.html"},
}};
constexpr Page Home{0, "https://dunmore.example.com/", "home.html"};
constexpr Page Search{0, "https://search.example.net/", "search.html"};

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
    testBase() =
        base.isValid() && base.scheme() == QLatin1String("http") && loopback ? base : QUrl();
}

QUrl pageForView(int view) {
    for (const Page& page : ViewPages) {
        if (page.view == view) {
            return addressOf(page);
        }
    }
    return {};
}

QUrl homePage() {
    return addressOf(Home);
}
QUrl searchPage() {
    return addressOf(Search);
}

} // namespace quillbay::browser
