#include "browser_window.h"

#include "browser_layout.h"
#include "browser_page.h"
#include "browser_settings.h"
#include "spoken_notice.h"
#include "toolbar_icons.h"
#include "twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace quillbay::browser {

BrowserWindow::BrowserWindow(QWidget* parent)
    : QMdiSubWindow(parent, Qt::FramelessWindowHint), content_(new QWidget(this)),
      icons_(new ToolbarIcons(this)), toolBar_(new QToolBar(content_)),
      addressPanel_(new QWidget(content_)), addressLabel_(new QLabel(addressPanel_)),
      address_(new QComboBox(addressPanel_)), browser_(new QWebEngineView(content_)),
      notice_(new SpokenNotice(content_)) {
    using namespace layout;
    setObjectName(QStringLiteral("frmBrowser"));
    setWidget(content_);
    content_->installEventFilter(this);

    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const QString& key : ToolbarIcons::keys()) {
        const QString caption = QCoreApplication::translate("Browser", key.toUtf8().constData());
        QAction* button = toolBar_->addAction(icons_->icon(key), caption);
        button->setObjectName(key);
        button->setToolTip(caption);
        connect(button, &QAction::triggered, this, [this, key] { runToolbarButton(key); });
        // Tab reaches every button, as it does the address box and the page.
        if (QWidget* control = toolBar_->widgetForAction(button)) {
            control->setFocusPolicy(Qt::TabFocus);
            control->setAccessibleName(caption);
        }
    }
    // Tab goes as the window reads: the buttons, the address box, the page.
    QWidget* previous = nullptr;
    for (QAction* button : toolBar_->actions()) {
        QWidget* control = toolBar_->widgetForAction(button);
        if (previous != nullptr && control != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control != nullptr ? control : previous;
    }
    if (previous != nullptr) {
        QWidget::setTabOrder(previous, address_);
    }
    QWidget::setTabOrder(address_, browser_);

    // A browser's usual keys, wherever the focus is in the window.
    const struct {
        QKeyCombination keys;
        const char* button;
    } buttonKeys[] = {
        {Qt::ALT | Qt::Key_Left, "Back"},
        {Qt::ALT | Qt::Key_Right, "Forward"},
        {Qt::Key_Back, "Back"},
        {Qt::Key_Forward, "Forward"},
        {Qt::ALT | Qt::Key_Home, "Home"},
        {QKeyCombination(Qt::Key_F5), "Refresh"},
        {Qt::CTRL | Qt::Key_R, "Refresh"},
    };
    for (const auto& row : buttonKeys) {
        auto* shortcut = new QShortcut(QKeySequence(row.keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        const QString key = QString::fromLatin1(row.button);
        connect(shortcut, &QShortcut::activated, this, [this, key] { runToolbarButton(key); });
    }
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        // A question open over the browser is what the key closes first.
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (QWidget* question = QApplication::activeModalWidget()) {
                question->close();
                return;
            }
            window()->close();
        });
    }

    addressPanel_->setObjectName(QStringLiteral("picAddress"));
    addressLabel_->setObjectName(QStringLiteral("lblAddress"));
    addressLabel_->setText(QCoreApplication::translate("Browser", "&Address:"));
    addressLabel_->setBuddy(address_);
    addressLabel_->setGeometry(twips::rect(LabelLeft, LabelTop, LabelWidth, LabelHeight));

    address_->setObjectName(QStringLiteral("cboAddress"));
    address_->setEditable(true);
    // The list stays empty: neither the View's page nor a typed address goes in.
    address_->setInsertPolicy(QComboBox::NoInsert);
    address_->setGeometry(
        QRect(twips::point(AddressDesignLeft, AddressDesignTop),
              QSize(address_->sizeHint().width(), twips::toPixels(AddressHeight))));
    connect(address_->lineEdit(), &QLineEdit::returnPressed, this,
            &BrowserWindow::navigateToAddress);
    connect(address_, &QComboBox::activated, this, &BrowserWindow::navigateToAddress);
    // The combo box holds the focus for its line edit: its focus events say
    // when the player is in the box.
    address_->installEventFilter(this);
    address_->lineEdit()->installEventFilter(this);
    // The box shows the address of the page on view, however the view got
    // there: a link, Back, Forward, Home or Search. Its list stays empty.
    connect(browser_, &QWebEngineView::urlChanged, this, &BrowserWindow::showPageAddress);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::CTRL | Qt::Key_L)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &BrowserWindow::chooseAddressBox);
    }
    // A page that has loaded takes the focus, as in any browser; left in the
    // address box, the focus keeps its caret blinking, which wakes the
    // browser a dozen times a second while it stands still.
    connect(browser_, &QWebEngineView::loadFinished, this, &BrowserWindow::pageLoaded);

    auto* page = new BrowserPage(browser_);
    browser_->setPage(page);
    connect(page, &BrowserPage::foreignAddress, this, &BrowserWindow::askAboutForeignAddress);

    browser_->setObjectName(QStringLiteral("brwWebBrowser"));
    browser_->move(twips::point(ViewLeft, ViewTop));
    // Start the page's engine now, before the frame first shows: a view that
    // starts later makes Qt re-create the frame's native window, and on X11
    // the new window comes up unmaximised. Running a script adds no history.
    browser_->page()->runJavaScript(QStringLiteral("0"));
}

void BrowserWindow::load(protocol::View view) {
    show();
    toolBar_->update();
    applyResizeRule();
    address_->move(twips::point(layout::AddressLeft, layout::AddressTop));
    browser_->setFocus();
    if (const QUrl page = pageForView(view); !page.isEmpty()) {
        address_->setEditText(page.toString());
        navigateToAddress();
    }
}

bool BrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        applyResizeRule();
    }
    if (watched == address_ || watched == address_->lineEdit()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                addressChosen_ = true;
                break;
            default:
                break;
            }
            break;
        case QEvent::FocusOut:
            addressChosen_ = false;
            break;
        case QEvent::ShortcutOverride:
            // Escape in a box being typed in is the box's, not the close key.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                address_->lineEdit()->isModified()) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            // Escape gives up what was typed: the box shows the page's address again.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                address_->lineEdit()->isModified()) {
                address_->setEditText(browser_->url().toString());
                address_->lineEdit()->selectAll();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void BrowserWindow::showPageAddress(const QUrl& url) {
    if (!addressBeingEdited()) {
        address_->setEditText(url.toString());
    }
}

bool BrowserWindow::addressBeingEdited() const {
    return address_->lineEdit()->hasFocus() && address_->lineEdit()->isModified();
}

void BrowserWindow::chooseAddressBox() {
    address_->setFocus(Qt::ShortcutFocusReason);
    address_->lineEdit()->selectAll();
}

namespace {

// The page's document in the accessible tree under `node`, if the renderer
// has put it there.
QAccessibleInterface* webDocument(QAccessibleInterface* node, int depth = 0) {
    if (node == nullptr || depth > 6) {
        return nullptr;
    }
    if (node->role() == QAccessible::WebDocument) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = webDocument(node->child(i), depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void BrowserWindow::pageLoaded() {
    if (!addressChosen_) {
        browser_->setFocus(Qt::OtherFocusReason);
        // A screen reader reads a page once its document has the focus; the
        // view's own focus does not say so.
        if (QAccessible::isActive()) {
            if (QAccessibleInterface* document =
                    webDocument(QAccessible::queryAccessibleInterface(browser_))) {
                QAccessibleEvent focused(document, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            }
            readPageAloud();
        }
    }
}

void BrowserWindow::readPageAloud() {
    // A screen reader meets a web view as one document and reads no more of
    // it by itself: the page's headings and text are said as it loads. The
    // game's own world, so the page's scripts cannot change what is read.
    browser_->page()->runJavaScript(
        QStringLiteral("document.body ? document.body.innerText : ''"),
        QWebEngineScript::ApplicationWorld,
        [notice = QPointer<SpokenNotice>(notice_)](const QVariant& text) {
            if (notice != nullptr) {
                notice->say(text.toString().trimmed());
            }
        });
}

void BrowserWindow::applyResizeRule() {
    using namespace layout;
    const int width = content_->width();
    // The toolbar and the address panel are docked: they span the window.
    toolBar_->setGeometry(0, 0, width, twips::toPixels(ToolbarHeight));
    addressPanel_->setGeometry(
        QRect(twips::point(0, AddressPanelTop), QSize(width, twips::toPixels(AddressPanelHeight))));

    const Sizes sizes = sizesFor(twips::fromPixels(width), twips::fromPixels(content_->height()));
    address_->resize(twips::toPixels(sizes.addressWidth), address_->height());
    browser_->resize(twips::size(sizes.viewWidth, sizes.viewHeight));
}

void BrowserWindow::navigateToAddress() {
    // Whatever the player typed, as a browser's address bar reads it; a text
    // that makes no address is ignored. Sent, it is no longer being edited,
    // and the page takes the focus once it has loaded.
    const QUrl url = QUrl::fromUserInput(address_->currentText().trimmed());
    address_->lineEdit()->setModified(false);
    addressChosen_ = false;
    if (!url.isValid()) {
        return;
    }
    if (!BrowserPage::showsScheme(url.scheme())) {
        askAboutForeignAddress(url);
        return;
    }
    browser_->load(url);
}

void BrowserWindow::runToolbarButton(const QString& key) {
    // The view does nothing for a button it cannot follow (Back with no
    // history), and reports nothing.
    if (key == QLatin1String("Back")) {
        browser_->back();
    } else if (key == QLatin1String("Forward")) {
        browser_->forward();
    } else if (key == QLatin1String("Stop")) {
        browser_->stop();
    } else if (key == QLatin1String("Refresh")) {
        browser_->reload();
    } else if (key == QLatin1String("Home")) {
        browser_->load(homePage());
    } else if (key == QLatin1String("Search")) {
        browser_->load(searchPage());
    }
}

} // namespace quillbay::browser

namespace quillbay::browser {

void BrowserWindow::askAboutForeignAddress(const QUrl& url) {
    // One question at a time: a second click while it is open asks nothing.
    if (foreignPrompt_ != nullptr) {
        return;
    }
    foreignPrompt_ = new QMessageBox(
        QMessageBox::Question,
        QLatin1Char(' ') + QCoreApplication::translate("Browser", "Quillbay Web Browser"),
        QCoreApplication::translate(
            "ForeignAddressPrompt",
            "This link leads to a \"%1\" address, which the game's browser does not open "
            "itself:")
            .arg(url.scheme()),
        QMessageBox::NoButton, this);
    foreignPrompt_->setObjectName(QStringLiteral("foreignAddressPrompt"));
    foreignPrompt_->setInformativeText(
        QCoreApplication::translate("ForeignAddressPrompt",
                                    "%1\n\nOpen it with the program your desktop chooses for it?")
            .arg(url.toDisplayString()));
    QPushButton* open = foreignPrompt_->addButton(
        QCoreApplication::translate("ForeignAddressPrompt", "&Open"), QMessageBox::AcceptRole);
    foreignPrompt_->setDefaultButton(foreignPrompt_->addButton(QMessageBox::Cancel));
    foreignPrompt_->setAttribute(Qt::WA_DeleteOnClose);
    connect(foreignPrompt_, &QMessageBox::finished, this, [this, open, url] {
        if (foreignPrompt_->clickedButton() == open) {
            QDesktopServices::openUrl(url);
        }
        foreignPrompt_ = nullptr;
    });
    foreignPrompt_->open();
}

} // namespace quillbay::browser
