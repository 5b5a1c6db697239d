// quillbay-browser: the game's web browser, run as its own process so that the
// game never loads the web engine. The game's launcher starts it with the View
// to open, its standard input being the link to the game.

#include "browser_frame.h"
#include "browser_protocol.h"
#include "game_link.h"
#include "install_layout.h"
#include "web_engine_switches.h"
#include "web_engine_words.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    using namespace quillbay::browser;
    prepareWebEngine();
    // The game's name and desktop id, so the browser's windows carry the game's
    // window class (the desktop entry's StartupWMClass) and a taskbar groups
    // them under the game's entry and icon. The web engine keeps nothing on
    // disk, so the name gives it no share of the player's data folder.
    QApplication::setApplicationName(QStringLiteral("Quillbay"));
    QGuiApplication::setDesktopFileName(QLatin1String(quillbay::install_layout::DesktopId));
    QApplication app(argc, argv);
    installBrowserTranslations();

    QCommandLineParser options;
    const QCommandLineOption view(QString::fromLatin1(protocol::ViewOption),
                                  QStringLiteral("The page to open."), QStringLiteral("View"));
    const QCommandLineOption gameLink(QString::fromLatin1(protocol::GameLinkOption),
                                      QStringLiteral("Standard input is the game's."));
    options.addOption(view);
    options.addOption(gameLink);
    options.process(app);

    std::optional<int> input;
    if (options.isSet(gameLink)) {
        input = GameLink::takeStandardInput();
    }
    BrowserFrame frame;
    std::unique_ptr<GameLink> link;
    if (input) {
        link = std::make_unique<GameLink>(*input, frame);
    }
    frame.open(static_cast<protocol::View>(options.value(view).toInt()));
    return QApplication::exec();
}
