// The yardstick for the game's start-up: a bare Qt window of the main window's
// size with a menu bar of two menus, the least a window like the game's shows,
// and nothing of the game in it.
#include "first_paint_report.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(&window);
    QMenu* file = menuBar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New"));
    file->addAction(QStringLiteral("Exit"));
    menuBar->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(&window);
    client->setFixedSize(640, 365);
    layout->addWidget(client);
    quillbay::reportFirstPaint(&window);
    window.show();
    return app.exec();
}
