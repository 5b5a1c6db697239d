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
    // history; the browser's own is written over it.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
    connect(this, &QWebEnginePage::loadingChanged, this, &BrowserPage::followLoading);
    // The engine's page can come after its failure is told, and its content
    // can still arrive after ours is written; either sets its own title.
    connect(this, &QWebEnginePage::titleChanged, this, &BrowserPage::replaceErrorPage);
    connect(this, &QWebEnginePage::loadFinished, this, &BrowserPage::replaceErrorPage);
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

void BrowserPage::followLoading(const QWebEngineLoadingInfo& loading) {
    loadTold_ = loading.status() == QWebEngineLoadingInfo::LoadStartedStatus;
    if (loadTold_) {
        ownPageScript_.clear(); // the page on view is no longer the failed one
        return;
    }
    reloadedUntold_ = false;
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
    // gone on before the script runs. The page it wrote carries the address,
    // so it is written once, and again over anything that replaces it. The
    // texts go in as JSON strings, and the script runs in a world of its own,
    // out of reach of the failed page's scripts.
    const QByteArray texts =
        QJsonDocument(QJsonArray{deadLinkPage(loading.url(), failure), loading.url().toString()})
            .toJson(QJsonDocument::Compact);
    const QString stillThere = loading.isErrorPage()
                                   ? QStringLiteral("location.protocol === 'chrome-error:'")
                                   : QStringLiteral("location.href === new URL(texts[1]).href");
    ownPageScript_ =
        QStringLiteral("(function() { const texts = %1; const mark = 'data-quillbay-dead-link'; "
                       "if (%2 && document.documentElement?.getAttribute(mark) !== texts[1]) { "
                       "document.open(); document.write(texts[0]); document.close(); "
                       "document.documentElement.setAttribute(mark, texts[1]); } })();")
            .arg(QString::fromUtf8(texts), stillThere);
    replaceErrorPage();
}

void BrowserPage::replaceErrorPage() {
    if (!ownPageScript_.isEmpty()) {
        runJavaScript(ownPageScript_, QWebEngineScript::ApplicationWorld);
        return;
    }
    if (loadTold_ || reloadedUntold_) {
        return; // its end is still to be told
    }
    // The engine tells nothing of a load begun while another was loading
    // (an address typed before the page before had loaded): its error page
    // comes untold, with no reason to give. Loaded again on its own, it is told.
    runJavaScript(
        QStringLiteral("location.protocol === 'chrome-error:' && "
                       "!document.documentElement?.hasAttribute('data-quillbay-dead-link')"),
        QWebEngineScript::ApplicationWorld, [this](const QVariant& untold) {
            if (untold.toBool() && !loadTold_ && !reloadedUntold_ && ownPageScript_.isEmpty()) {
                reloadedUntold_ = true;
                triggerAction(QWebEnginePage::Reload);
            }
        });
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
