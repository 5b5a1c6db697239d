#pragma once

#include "browser_protocol.h"

#include <QMdiSubWindow>

class QComboBox;
class QLabel;
class QToolBar;
class QWebEngineView;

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

    QWidget* content_;
    ToolbarIcons* icons_;
    QToolBar* toolBar_;
    QWidget* addressPanel_;
    QLabel* addressLabel_;
    QComboBox* address_;
    QWebEngineView* browser_;
};

} // namespace quillbay::browser
