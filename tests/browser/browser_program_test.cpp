/*
 * Checks that the browser's program is found from the folder the game runs in. The tests lay out
 * small trees of empty files in temporary folders and compare the path returned with the file
 * placed there, so no program is started. A copy beside the game or in the prefix's libexec folder
 * is found, and a missing or non-executable one gives an empty string.
 */
#include "browser_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quillbay::findBrowserProgram;

namespace {

QString place(const QTemporaryDir& root, const QString& path, bool executable = true) {
    // The path is cleaned because the tests compare it as text with the one findBrowserProgram
    // returns.
    const QString full = QDir::cleanPath(root.filePath(path));
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    file.open(QIODevice::WriteOnly);
    file.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                   : QFile::ReadOwner | QFile::WriteOwner);
    return full;
}

const QString Browser = QStringLiteral("quillbay-browser");

const QString LibexecPath = QStringLiteral("prefix/libexec/quillbay/") + Browser;

TEST(BrowserProgram, ABuildTreeHasItBesideTheGame) {
    QTemporaryDir root;
    const QString browser = place(root, QStringLiteral("build/bin/") + Browser);
    EXPECT_EQ(findBrowserProgram(root.filePath(QStringLiteral("build/bin"))), browser);
}

// In bin/ of a prefix, or in games/ of the .deb's (/usr/games).
TEST(BrowserProgram, AnInstalledGameHasItInItsLibexecFolder) {
    for (const char* programFolder : {"prefix/bin", "prefix/games"}) {
        SCOPED_TRACE(programFolder);
        const QString folder = QLatin1String(programFolder);
        QTemporaryDir root;
        place(root, folder + QStringLiteral("/quillbay"));
        const QString browser = place(root, LibexecPath);
        EXPECT_EQ(findBrowserProgram(root.filePath(folder)), browser);
    }
}

TEST(BrowserProgram, NoneOrOneThatCannotRunIsNotFound) {
    QTemporaryDir root;
    place(root, QStringLiteral("prefix/bin/quillbay"));
    EXPECT_EQ(findBrowserProgram(root.filePath(QStringLiteral("prefix/bin"))), QString());
    // The file now stands in the right place, so the missing execute permission alone decides the
    // result.
    place(root, LibexecPath, false);
    EXPECT_EQ(findBrowserProgram(root.filePath(QStringLiteral("prefix/bin"))), QString());
}

} // namespace
