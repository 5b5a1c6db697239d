#include "command_line.h"

#include "game_language.h"
#include "install_layout.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace quillbay {

namespace {

// The words in the player's language: the application does not exist yet, so
// the catalogue is asked directly.
QByteArray said(const char* text) {
    static QTranslator translator;
    static const bool loaded = loadGameTranslation(translator);
    QString words = loaded ? translator.translate("CommandLine", text) : QString();
    if (words.isEmpty()) {
        words = QString::fromUtf8(text);
    }
    return words.toUtf8();
}

// -h is the short form every command-line program answers.
bool asksForHelp(const char* argument) {
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}

} // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const char* argument = argv[1];
    if (argc == 2 && asksForHelp(argument)) {
        std::printf("%s quillbay [-h | --help | --version]\n%s\n",
                    said(QT_TRANSLATE_NOOP("CommandLine", "Usage:")).constData(),
                    said(QT_TRANSLATE_NOOP("CommandLine",
                                           "Quillbay is a bingo slot game for one player on a "
                                           "pirate's treasure map.\nIt takes no other arguments; "
                                           "quillbay(6) tells its keys and files."))
                        .constData());
        return 0;
    }
    if (argc == 2 && std::strcmp(argument, "--version") == 0) {
        std::printf("Quillbay %s\n", install_layout::Version);
        return 0;
    }
    // Name the first argument that is not understood.
    if (asksForHelp(argument) || std::strcmp(argument, "--version") == 0) {
        argument = argv[2];
    }
    //: %1 is the argument as typed.
    const QByteArray unknown =
        said(QT_TRANSLATE_NOOP("CommandLine", "unknown argument '%1' (see quillbay --help)"));
    std::fprintf(
        stderr, "quillbay: %s\n",
        QString::fromUtf8(unknown).arg(QString::fromLocal8Bit(argument)).toUtf8().constData());
    return 2;
}

} // namespace quillbay
