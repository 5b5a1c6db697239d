// quillbay-browser: the game's web browser, run as its own process so that the
// game never loads the web engine. The game's launcher starts it with the View
// to open and the name of the game's socket.

#include "browser_frame.h"
#include "browser_protocol.h"
#include "game_link.h"
#include "web_engine_switches.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

int main(int argc, char* argv[]) {
    using namespace quillbay::browser;
    prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillbay-browser"));

    QCommandLineParser options;
    const QCommandLineOption view(QString::fromLatin1(protocol::ViewOption),
                                  QStringLiteral("The page to open."), QStringLiteral("View"));
    const QCommandLineOption gameSocket(QString::fromLatin1(protocol::GameSocketOption),
                                        QStringLiteral("The game's socket."),
                                        QStringLiteral("name"));
    options.addOption(view);
    options.addOption(gameSocket);
    options.process(app);

    BrowserFrame frame;
    std::unique_ptr<GameLink> link;
    if (options.isSet(gameSocket)) {
        link = std::make_unique<GameLink>(options.value(gameSocket), frame);
    }
    frame.open(options.value(view).toInt());
    return QApplication::exec();
}
