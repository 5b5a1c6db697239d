#include "main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quillbay {

namespace {

struct Item {
    const char* objectName;
    const char* caption; // nullptr: a separator line
    QKeyCombination shortcut;
    QAction* MainMenu::*command;
    QKeyCombination alsoShortcut{};
};

constexpr QKeyCombination None{};

QMenu* addMenu(QMenuBar* menuBar, const char* objectName, const char* caption,
               std::initializer_list<Item> items, MainMenu& commands) {
    QMenu* menu = menuBar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(objectName));
    for (const Item& item : items) {
        QAction* action = item.caption != nullptr
                              ? menu->addAction(QString::fromLatin1(item.caption))
                              : menu->addSeparator();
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

MainMenu buildMainMenu(QMenuBar* menuBar) {
    MainMenu commands;
    // The ampersands give Alt+F and Alt+H; the captions read "File" and "Help".
    addMenu(menuBar, "mnuFile", "&File",
            {
                {"mnuFileNewGame", "New Game", Qt::CTRL | Qt::Key_N, &MainMenu::mnuFileNewGame},
                {"mnuFileHighScores", "High Scores", Qt::CTRL | Qt::Key_H,
                 &MainMenu::mnuFileHighScores},
                {"mnuFilebar1", nullptr, None, nullptr},
                // Ctrl+Q as well, where players look for it.
                {"mnuFileExit", "Exit", Qt::CTRL | Qt::Key_X, &MainMenu::mnuFileExit,
                 Qt::CTRL | Qt::Key_Q},
            },
            commands);
    addMenu(menuBar, "mnuHelp", "&Help",
            {
                {"mnuHelpContents", "Contents", QKeyCombination(Qt::Key_F1),
                 &MainMenu::mnuHelpContents},
                {"mnuFilebar3", nullptr, None, nullptr},
                {"mnuTarnwick", "Tarnwick", None, &MainMenu::mnuTarnwick},
                {"mnuVelmora", "Velmora", None, &MainMenu::mnuVelmora},
                {"mnuTarnwickGroup", "Tarnwick Group", None, &MainMenu::mnuTarnwickGroup},
                {"mnuDunmoreStore", "Dunmore eBay Store", None, &MainMenu::mnuDunmoreStore},
                {"mnuFilebar2", nullptr, None, nullptr},
                {"mnuHelpAbout", "About", None, &MainMenu::mnuHelpAbout},
            },
            commands);
    return commands;
}

} // namespace quillbay
