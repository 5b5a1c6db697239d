#include "main_menu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

namespace quillbay {

namespace {

struct Item {
    const char* objectName;
    const char* caption; // nullptr: a separator line
    QKeyCombination shortcut;
    QAction* MainMenu::*command;
    QKeyCombination alsoShortcut{};
    bool opensTheBrowser = false;
};

// A caption in the player's language; the game names of the Help menu stay as they are.
QString captionText(const char* caption) {
    return QCoreApplication::translate("MainMenu", caption);
}

constexpr QKeyCombination None{};

// The menus show their shortcuts in Qt's words ("Ctrl+N"); the game's catalogue
// names the Ctrl key as the help pages do, where the system's Qt catalogue
// spells it otherwise (Spanish "Control+N").
[[maybe_unused]] constexpr const char* ControlKeyName = QT_TRANSLATE_NOOP("QShortcut", "Ctrl");

// The menu bar's captions show their access keys' underline only while Alt is
// held, as the desktop's own programs do; at rest they read "File" and "Help".
class UnderlineWhileAltHeld final : public QProxyStyle {
  public:
    explicit UnderlineWhileAltHeld(QMenuBar* menuBar) : menuBar_(menuBar) {
        setParent(menuBar);
        qApp->installEventFilter(this);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut) {
            return altHeld_ ? 1 : 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // A key's modifiers say whether Alt is down; the Alt key's own
            // press and release say it before the modifiers follow.
            bool held = key->modifiers().testFlag(Qt::AltModifier);
            if (key->key() == Qt::Key_Alt) {
                held = event->type() == QEvent::KeyPress;
            }
            show(held);
            break;
        }
        case QEvent::ApplicationDeactivate:
            show(false); // the release may go to another program
            break;
        default:
            break;
        }
        return QProxyStyle::eventFilter(watched, event);
    }

  private:
    void show(bool held) {
        if (held != altHeld_) {
            altHeld_ = held;
            if (menuBar_ != nullptr) {
                menuBar_->update();
            }
        }
    }

    QPointer<QMenuBar> menuBar_;
    bool altHeld_ = false;
};

QMenu* addMenu(QMenuBar* menuBar, const char* objectName, const char* caption,
               std::initializer_list<Item> items, MainMenu& commands,
               const QString& whereLinksOpen = {}) {
    QMenu* menu = menuBar->addMenu(captionText(caption));
    menu->setObjectName(QString::fromLatin1(objectName));
    for (const Item& item : items) {
        // After the tab, the menu's column of keys: a screen reader reads
        // the item by its caption and what stands there.
        QString text = item.caption != nullptr ? captionText(item.caption) : QString();
        if (item.shortcut != None) {
            text +=
                QLatin1Char('\t') + QKeySequence(item.shortcut).toString(QKeySequence::NativeText);
        } else if (item.opensTheBrowser) {
            text += QLatin1Char('\t') + whereLinksOpen;
        }
        QAction* action = item.caption != nullptr ? menu->addAction(text) : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(item.objectName));
        if (item.shortcut != None) {
            QList<QKeySequence> shortcuts{QKeySequence(item.shortcut)};
            if (item.alsoShortcut != None) {
                shortcuts.append(QKeySequence(item.alsoShortcut));
            }
            action->setShortcuts(shortcuts);
            // The commands work from every window of the game, not only from
            // the board: a player in the help pages may want to exit.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        if (item.command != nullptr) {
            commands.*item.command = action;
        }
    }
    return menu;
}

} // namespace

MainMenu buildMainMenu(QMenuBar* menuBar, LinksOpen links) {
    MainMenu commands;
    menuBar->setStyle(new UnderlineWhileAltHeld(menuBar));
    // The ampersands give Alt+F and Alt+H; the captions read "File" and "Help".
    // The captions are English, translated in the context "MainMenu".
    addMenu(menuBar, "mnuFile", QT_TRANSLATE_NOOP("MainMenu", "&File"),
            {
                {"mnuFileNewGame", QT_TRANSLATE_NOOP("MainMenu", "New Game"), Qt::CTRL | Qt::Key_N,
                 &MainMenu::mnuFileNewGame},
                {"mnuFileHighScores", QT_TRANSLATE_NOOP("MainMenu", "High Scores"),
                 Qt::CTRL | Qt::Key_H, &MainMenu::mnuFileHighScores},
                {"mnuFilebar1", nullptr, None, nullptr},
                // Ctrl+Q as well, where players look for it.
                {"mnuFileExit", QT_TRANSLATE_NOOP("MainMenu", "Exit"), Qt::CTRL | Qt::Key_X,
                 &MainMenu::mnuFileExit, Qt::CTRL | Qt::Key_Q},
            },
            commands);
    const QString whereLinksOpen =
        links == LinksOpen::InDesktopBrowser
            //: A Help menu link's page opens in the desktop's own web browser,
            //: the game's being not installed.
            ? QCoreApplication::translate("MainMenu", "in your web browser")
            : QCoreApplication::translate("MainMenu", "in the web browser");
    addMenu(
        menuBar, "mnuHelp", QT_TRANSLATE_NOOP("MainMenu", "&Help"),
        {
            {"mnuHelpContents", QT_TRANSLATE_NOOP("MainMenu", "Contents"),
             QKeyCombination(Qt::Key_F1), &MainMenu::mnuHelpContents},
            {"mnuFilebar3", nullptr, None, nullptr},
            {"mnuTarnwick", "Tarnwick", None, &MainMenu::mnuTarnwick, None, true},
            {"mnuVelmora", "Velmora", None, &MainMenu::mnuVelmora, None, true},
            {"mnuTarnwickGroup", QT_TRANSLATE_NOOP("MainMenu", "Tarnwick Group"), None,
             &MainMenu::mnuTarnwickGroup, None, true},
            {"mnuDunmoreStore", QT_TRANSLATE_NOOP("MainMenu", "Dunmore eBay Store"), None,
             &MainMenu::mnuDunmoreStore, None, true},
            {"mnuFilebar2", nullptr, None, nullptr},
            {"mnuHelpAbout", QT_TRANSLATE_NOOP("MainMenu", "About"), None, &MainMenu::mnuHelpAbout},
        },
        commands, whereLinksOpen);
    return commands;
}

} // namespace quillbay
