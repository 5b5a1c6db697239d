// The game as a player starts it, measured: the splash's first paint since the
// process started, then the splash continued at once as a key would, and the
// main window's first paint. Prints
// "splash-ms: S main-ms: M continued-ms: C rss-kib: K" and ends.
// Usage: quillbay-bench-game START_NS
#include "application_identity.h"
#include "board_widget.h"
#include "first_paint.h"
#include "main_window.h"
#include "play_game.h"
#include "splash_window.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdio>

namespace {

class Watch : public quillbay::StartWatch {
  public:
    Watch(int argc, char* argv[]) : argc_(argc), argv_(argv) {}

    void splashShown(quillbay::SplashWindow& splash) override {
        quillbay::bench::afterFirstPaint(&splash, [this, &splash] {
            splashMs_ = quillbay::bench::millisecondsSinceStart(argc_, argv_);
            continuedMs_ = quillbay::bench::millisecondsSinceStart(argc_, argv_);
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(&splash, &space);
        });
    }

    void mainWindowShown(quillbay::MainWindow& window) override {
        quillbay::bench::afterFirstPaint(window.findChild<quillbay::BoardWidget*>(), [this] {
            std::printf("splash-ms: %.1f main-ms: %.1f continued-ms: %.1f rss-kib: %ld\n",
                        splashMs_, quillbay::bench::millisecondsSinceStart(argc_, argv_),
                        continuedMs_, quillbay::bench::residentKibibytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

  private:
    int argc_;
    char** argv_;
    double splashMs_ = 0;
    double continuedMs_ = 0; // when the key was sent
};

} // namespace

int main(int argc, char* argv[]) {
    quillbay::nameTheApplication();
    QApplication app(argc, argv);
    Watch watch(argc, argv);
    return quillbay::playGame(app, &watch);
}
