// The yardstick for the game's start-up: a bare Qt window of the main window's
// size, with nothing of the game in it.
#include "first_paint_report.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 384);
    quillbay::reportFirstPaint(&window);
    window.show();
    return app.exec();
}
