// quillbay-catalogue DIR
//
// Writes what the game has compiled in, as the game sees it: every picture as
// DIR/NAME.png and DIR/NAME@2x.png, every sound as DIR/NUMBER.wav, and a
// contact sheet per window (DIR/sheet-WINDOW.png, and @2x) to look the set over.
#include "contact_sheet.h"
#include "game_language.h"
#include "pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMap>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <tuple>

namespace {

// The target is opened, and so emptied, only after the source has opened. A short write counts as
// a failure.
bool copyResource(const QString& resource, const QString& target) {
    QFile in(resource);
    QFile out(target);
    return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) &&
           out.write(in.readAll()) == in.size();
}

// folder/NAME -> window, as the artwork generator recorded it.
QHash<QString, QString> windowsByPicture() {
    QHash<QString, QString> windows;
    QFile index(QStringLiteral(":/artwork/index.txt"));
    // Without a readable index the result is empty, and main then groups the pictures by their
    // folder.
    if (index.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!index.atEnd()) {
            // Fields are split at tabs, and a line with fewer than two is skipped.
            const QList<QByteArray> fields = index.readLine().trimmed().split('\t');
            if (fields.size() >= 2) {
                windows.insert(QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]));
            }
        }
    }
    return windows;
}

// Resource names in the order a person reads them: MAP, then 1, 2, ..., 10.
QStringList sortedEntries(const QString& folder, const QString& pattern) {
    QStringList names;
    QDirIterator it(folder, {pattern}, QDir::Files);
    while (it.hasNext()) {
        names << QFileInfo(it.next()).fileName();
    }
    const auto key = [](const QString& file) {
        const QString stem = file.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        bool numeric = false;
        const int number = stem.toInt(&numeric);
        return std::make_tuple(numeric, numeric ? number : 0, file);
    };
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return key(a) < key(b); });
    return names;
}

constexpr const char* Usage = "usage: quillbay-catalogue DIR\n";

// The tool takes one folder, and --help. Gives the exit status when it is not
// to run.
std::optional<int> answerCommandLine(int argc, char** argv) {
    // Help is looked for in every argument before anything is refused, so "DIR --help" prints the
    // help and exits with 0.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s"
                        "Writes every compiled-in picture and sound into DIR, with a contact "
                        "sheet per window.\n",
                        Usage);
            return 0;
        }
    }
    const char* refused = nullptr;
    const char* what = nullptr;
    if (argc < 2) {
        std::fprintf(stderr, "quillbay-catalogue: a folder to write into is needed (see "
                             "quillbay-catalogue --help)\n");
        return 2;
    }
    // The loop stops at the first argument it refuses, so the message names that one. With "a b"
    // it is b; a second argument that starts with a dash is reported as an unknown option instead.
    for (int i = 1; i < argc && refused == nullptr; ++i) {
        if (argv[i][0] == '-') {
            refused = argv[i];
            what = "unknown option";
        } else if (i > 1) {
            refused = argv[i];
            what = "only one folder is taken, not also";
        }
    }
    if (refused != nullptr) {
        std::fprintf(stderr, "quillbay-catalogue: %s '%s' (see quillbay-catalogue --help)\n", what,
                     refused);
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QGuiApplication is constructed, so this has to come before it.
    // Offscreen lets the tool run without a display, and a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Answered before the application exists, so help and usage errors need no working platform.
    // Past this point argv[1] is known to be there.
    if (const auto exitStatus = answerCommandLine(argc, argv)) {
        return *exitStatus;
    }
    QGuiApplication app(argc, argv);
    quillbay::installTranslations();
    // Application fonts can be added only once the application exists, and they must be in place
    // before the sheets' text is drawn.
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        QFontDatabase::addApplicationFont(fonts.next());
    }

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with any missing parents, and succeeds too when it is already there.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QHash<QString, QString> windows = windowsByPicture();
    // Index 0 holds the plain pictures and index 1 the @2x ones, each grouped by window name.
    QMap<QString, std::vector<quillbay::catalogue::SheetEntry>> sheets[2];
    bool ok = true;
    int pictures = 0;
    for (const QString& folder :
         {QStringLiteral("bitmaps"), QStringLiteral("cursors"), QStringLiteral("icons")}) {
        const QString base = QStringLiteral(":/") + folder + QLatin1Char('/');
        for (const QString& file : sortedEntries(base, QStringLiteral("*"))) {
            if (!file.endsWith(QLatin1String(".png"))) {
                // Files that are not PNG, such as a cursor's hot spot, are copied as they are and
                // not counted. The call stands before "&& ok" so that an earlier failure does not
                // keep later files from being written.
                ok = copyResource(base + file, dir.filePath(file)) && ok;
                continue;
            }
            ++pictures;
            const bool isDouble = file.endsWith(QLatin1String("@2x.png"));
            const QString name = file.chopped(isDouble ? 7 : 4);
            // Bitmaps lettered in the desktop's language, as the game shows them.
            QImage picture = folder == QLatin1String("bitmaps")
                                 ? quillbay::loadBitmap(name, isDouble ? 2.0 : 1.0).toImage()
                                 : QImage(base + file);
            // The picture is saved at ratio 1, and an @2x one gets ratio 2 only afterwards, for
            // the sheet: 64 pixels across then count as 32 when contactSheet lays it out.
            picture.setDevicePixelRatio(1);
            ok = picture.save(dir.filePath(file)) && ok;
            if (isDouble) {
                picture.setDevicePixelRatio(2);
            }
            // A picture the index does not list goes on a sheet named after its folder, such as
            // sheet-icons.png.
            const QString window = windows.value(folder + QLatin1Char('/') + name, folder);
            sheets[isDouble ? 1 : 0][window].push_back({name, picture});
        }
    }
    int sounds = 0;
    for (const QString& file : sortedEntries(QStringLiteral(":/sounds"), QStringLiteral("*.wav"))) {
        ok = copyResource(QStringLiteral(":/sounds/") + file, dir.filePath(file)) && ok;
        ++sounds;
    }
    // Sheets wait until every folder has been read, since one window's pictures may come from
    // several folders.
    for (int scale = 0; scale < 2; ++scale) {
        for (auto it = sheets[scale].cbegin(); it != sheets[scale].cend(); ++it) {
            const QImage sheet = quillbay::catalogue::contactSheet(
                it.key() + (scale == 1 ? QStringLiteral(" @2x") : QString()), it.value(), 1400);
            const QString file = QStringLiteral("sheet-") + it.key() +
                                 (scale == 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            ok = sheet.save(dir.filePath(file)) && ok;
        }
    }
    // The counts cover the files that were tried, including any that failed; only the exit status
    // and the message below tell of a failure.
    std::printf("%d pictures, %d sounds\n", pictures, sounds);
    if (!ok) {
        std::fprintf(stderr, "some files could not be written\n");
        return 1;
    }
    return 0;
}
