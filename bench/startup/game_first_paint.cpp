// The game as a player starts it, measured: the splash's first paint since the
// process started, then the splash continued at once as a key would, and the
// main window's first paint. Prints
// "splash-ms: S main-ms: M continued-ms: C rss-kib: K" and ends.
// Usage: quillbay-bench-game START_NS
#include "application_identity.h"
#include "board_widget.h"
#include "first_paint.h"
#include "play_game.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>

namespace {

// Finds the splash and the main window by their names as each is first shown,
// so the game's start runs exactly as a player's does.
class Watch : public QObject {
  public:
    Watch(int argc, char* argv[]) : argc_(argc), argv_(argv) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow()) {
                if (!splashSeen_ && window->objectName() == QLatin1String("frmSplash")) {
                    splashSeen_ = true;
                    splashShown(window);
                } else if (!mainSeen_ && window->objectName() == QLatin1String("Form1")) {
                    mainSeen_ = true;
                    mainWindowShown(window);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void splashShown(QWidget* splash) {
        quillbay::bench::afterFirstPaint(splash, [this, splash] {
            splashMs_ = quillbay::bench::millisecondsSinceStart(argc_, argv_);
            continuedMs_ = quillbay::bench::millisecondsSinceStart(argc_, argv_);
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(splash, &space);
        });
    }

    void mainWindowShown(QWidget* window) {
        quillbay::bench::afterFirstPaint(window->findChild<quillbay::BoardWidget*>(), [this] {
            std::printf("splash-ms: %.1f main-ms: %.1f continued-ms: %.1f rss-kib: %ld\n",
                        splashMs_, quillbay::bench::millisecondsSinceStart(argc_, argv_),
                        continuedMs_, quillbay::bench::residentKibibytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

    int argc_;
    char** argv_;
    bool splashSeen_ = false;
    bool mainSeen_ = false;
    double splashMs_ = 0;
    double continuedMs_ = 0; // when the key was sent
};

} // namespace

int main(int argc, char* argv[]) {
    quillbay::nameTheApplication();
    QApplication app(argc, argv);
    Watch watch(argc, argv);
    app.installEventFilter(&watch);
    return quillbay::playGame(app);
}
