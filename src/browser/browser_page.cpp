#include "browser_page.h"

#include "dead_link_page.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>

namespace quillbay::browser {

BrowserPage::BrowserPage(QObject* parent) : QWebEnginePage(parent) {
    // A page's script may not even ask for a foreign address; a click may,
    // and is asked about below.
    settings()->setUnknownUrlSchemePolicy(
        QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    // The engine's error page stands in the failed address's place in the
    // history; showFailure() then writes the browser's own over it.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
    connect(this, &QWebEnginePage::loadingChanged, this, &BrowserPage::showFailure);
}

bool BrowserPage::showsScheme(const QString& scheme) {
    // about:, data: and blob: are pieces of pages, not places of their own.
    for (const char* shown : {"http", "https", "about", "data", "blob"}) {
        if (scheme == QLatin1String(shown)) {
            return true;
        }
    }
    return false;
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (showsScheme(url.scheme())) {
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    // Refused here, the engine never hands the address on; the question is
    // asked once this call has returned.
    QMetaObject::invokeMethod(
        this, [this, url] { emit foreignAddress(url); }, Qt::QueuedConnection);
    return false;
}

void BrowserPage::showFailure(const QWebEngineLoadingInfo& loading) {
    if (loading.status() != QWebEngineLoadingInfo::LoadFailedStatus) {
        return;
    }
    const bool httpStatus = loading.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
    // A load stopped by the player or refused above leaves the page it was on:
    // only an error page or an error status has taken the address's place.
    if (!loading.isErrorPage() && !(httpStatus && loading.errorCode() >= 400)) {
        return;
    }
    const LoadFailure failure = classifyLoadFailure(
        httpStatus, loading.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain,
        loading.errorCode());
    // Written into the document that took the address's place, so the history
    // keeps one entry for it; and only into that one, should the player have
    // gone on before the script runs. The texts go in as JSON strings, and the
    // script runs in a world of its own, out of reach of the failed page's
    // scripts.
    const QByteArray texts =
        QJsonDocument(QJsonArray{deadLinkPage(loading.url(), failure), loading.url().toString()})
            .toJson(QJsonDocument::Compact);
    const QString stillThere = loading.isErrorPage()
                                   ? QStringLiteral("location.protocol === 'chrome-error:'")
                                   : QStringLiteral("location.href === new URL(texts[1]).href");
    runJavaScript(QStringLiteral("(function() { const texts = %1; if (%2) { document.open(); "
                                 "document.write(texts[0]); document.close(); } })();")
                      .arg(QString::fromUtf8(texts), stillThere),
                  QWebEngineScript::ApplicationWorld);
}

void BrowserPage::javaScriptAlert(const QUrl& /*securityOrigin*/, const QString& /*msg*/) {}

bool BrowserPage::javaScriptConfirm(const QUrl& /*securityOrigin*/, const QString& msg) {
    // The engine asks through here, in its own words, before it leaves a page
    // whose onbeforeunload would keep the player on it.
    return msg == QCoreApplication::translate("QWebEnginePage",
                                              "Are you sure you want to leave this page? Changes "
                                              "that you made may not be saved.");
}

bool BrowserPage::javaScriptPrompt(const QUrl& /*securityOrigin*/, const QString& /*msg*/,
                                   const QString& /*defaultValue*/, QString* /*result*/) {
    return false;
}

} // namespace quillbay::browser
