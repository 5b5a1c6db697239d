// The yardstick for the game's start-up: a bare Qt window of the main window's
// size with a menu bar of two menus, the least a window like the game's shows,
// and nothing of the game in it. Given the benchmark's start time, it prints
// "first-paint-ms: N rss-kib: M" after its first paint and ends; otherwise it
// stays open.
// Usage: quillbay-bench-minimal-window [START_NS]
#include "first_paint.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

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
    if (argc > 1) {
        quillbay::bench::afterFirstPaint(&window, [argc, argv] {
            std::printf("first-paint-ms: %.1f rss-kib: %ld\n",
                        quillbay::bench::millisecondsSinceStart(argc, argv),
                        quillbay::bench::residentKibibytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    window.show();
    return app.exec();
}
