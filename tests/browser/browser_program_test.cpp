#include "browser_program.h"
#include "install_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quillbay::findBrowserProgram;

namespace {

QString place(const QTemporaryDir& root, const QString& path, bool executable = true) {
    const QString full = QDir::cleanPath(root.filePath(path));
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    file.open(QIODevice::WriteOnly);
    file.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                   : QFile::ReadOwner | QFile::WriteOwner);
    return full;
}

const QString Browser = QStringLiteral("quillbay-browser");

QString libexecPath() {
    return QStringLiteral("prefix/bin/") + QLatin1String(quillbay::install_layout::BinToLibexec) +
           QLatin1Char('/') + Browser;
}

TEST(BrowserProgram, ABuildTreeHasItBesideTheGame) {
    QTemporaryDir root;
    const QString browser = place(root, QStringLiteral("build/bin/") + Browser);
    EXPECT_EQ(findBrowserProgram(root.filePath(QStringLiteral("build/bin"))), browser);
}

TEST(BrowserProgram, AnInstalledGameHasItInItsLibexecFolder) {
    QTemporaryDir root;
    place(root, QStringLiteral("prefix/bin/quillbay"));
    const QString browser = place(root, libexecPath());
    EXPECT_TRUE(browser.endsWith(QStringLiteral("prefix/libexec/quillbay/quillbay-browser")));
    EXPECT_EQ(findBrowserProgram(root.filePath(QStringLiteral("prefix/bin"))), browser);
}

TEST(BrowserProgram, NoneOrOneThatCannotRunIsNotFound) {
    QTemporaryDir root;
    place(root, QStringLiteral("prefix/bin/quillbay"));
    EXPECT_EQ(findBrowserProgram(root.filePath(QStringLiteral("prefix/bin"))), QString());
    place(root, libexecPath(), false);
    EXPECT_EQ(findBrowserProgram(root.filePath(QStringLiteral("prefix/bin"))), QString());
}

} // namespace
