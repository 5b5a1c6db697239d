#include "browser_settings.h"

#include "browser_addresses.h"

#include <QHostAddress>
#include <QString>

#include <array>

namespace quillbay::browser {

namespace {

struct Page {
    const char* address;
    const char* testPath; // the page's path under a test server, see testBase()
};

struct ViewPage {
    View view;
    Page page;
};

constexpr std::array<ViewPage, 4> ViewPages{{
    {View::DunmoreStore, {addresses::DunmoreStore, "dunmore-store.html"}},
    {View::Tarnwick, {addresses::Tarnwick, "tarnwick.html"}},
    {View::Velmora, {addresses::Velmora, "velmora.html"}},
    {View::TarnwickGroup, {addresses::TarnwickGroup, "tarnwick-group.html"}},
}};
constexpr Page Home{addresses::Home, "home.html"};
constexpr Page Search{addresses::Search, "search.html"};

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

QUrl pageForView(View view) {
    for (const ViewPage& viewPage : ViewPages) {
        if (viewPage.view == view) {
            return addressOf(viewPage.page);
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
