#pragma once

#include "browser_protocol.h"

#include <QMdiSubWindow>

class QComboBox;
class QLabel;
class QMessageBox;
class QToolBar;
class QUrl;
class QWebEngineView;

namespace quillbay {
class SpokenNotice;
}

namespace quillbay::browser {

class ToolbarIcons;

// frmBrowser: the one child of the browser frame, with its toolbar, address
// box and page view. It has no control box of its own; the frame's title bar
// closes it.
class BrowserWindow : public QMdiSubWindow {
    Q_OBJECT
  public:
    explicit BrowserWindow(QWidget* parent = nullptr);

    // The load steps of one opening: lay the controls out, then open the page
    // of this View, if it has one.
    void load(protocol::View view);

    QComboBox* addressBox() const { return address_; }
    QWebEngineView* webView() const { return browser_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applyResizeRule();
    void navigateToAddress();
    void runToolbarButton(const QString& key);
    // The address box follows the page on view while the player is not editing it.
    void showPageAddress(const QUrl& url);
    bool addressBeingEdited() const;
    // Alt+D, Ctrl+L: the address box, its text selected to type over.
    void chooseAddressBox();
    void pageLoaded();
    void readPageAloud();
    // Asks the player before an address the browser does not show goes to
    // another program; nothing goes unasked.
    void askAboutForeignAddress(const QUrl& url);

    QWidget* content_;
    ToolbarIcons* icons_;
    QToolBar* toolBar_;
    QWidget* addressPanel_;
    QLabel* addressLabel_;
    QComboBox* address_;
    QWebEngineView* browser_;
    // The player put the focus in the address box (a click, a key) and has not
    // sent it on with Enter: a page that finishes loading leaves it there.
    bool addressChosen_ = false;
    QMessageBox* foreignPrompt_ = nullptr;
    SpokenNotice* notice_;
};

} // namespace quillbay::browser
