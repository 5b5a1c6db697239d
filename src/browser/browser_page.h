#pragma once

#include <QWebEnginePage>

class QWebEngineLoadingInfo;

namespace quillbay::browser {

// The page behind the browser's view. It shows http and https addresses and
// its own pages, and nothing else: an address of any other scheme (ssh:,
// mailto:, ...) is not followed and never handed to another program by the
// engine; foreignAddress() asks for it instead. A page that cannot be loaded
// shows the browser's own page about it (dead_link_page.h), however late the
// engine's error page comes.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
  public:
    explicit BrowserPage(QObject* parent = nullptr);

    // Whether the browser shows addresses of this scheme itself.
    static bool showsScheme(const QString& scheme);

  signals:
    // A link or a typed address of a scheme the browser does not show.
    void foreignAddress(const QUrl& url);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    // A page's alert, confirm and prompt show nothing and are answered at
    // once as dismissed, so a page that asks without end (for (;;) alert())
    // cannot hold the browser, and its window always closes. A page asking
    // whether it may be left is left.
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                          const QString& defaultValue, QString* result) override;

  private:
    void followLoading(const QWebEngineLoadingInfo& loading);
    // Writes the browser's own page over the engine's error page, if that is
    // on view now.
    void replaceErrorPage();

    // What writes the browser's own page for the failed load on view; empty
    // while none is.
    QString ownPageScript_;
    // A load's start has been told and its end not yet.
    bool loadTold_ = false;
    // An error page that came untold has been loaded again, once.
    bool reloadedUntold_ = false;
};

} // namespace quillbay::browser
