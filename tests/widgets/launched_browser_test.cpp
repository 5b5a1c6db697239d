#include "launched_browser.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using quillbay::LaunchedBrowser;

using quillbay::browser::protocol::View;

namespace {

QList<QMessageBox*> shownNotices() {
    QList<QMessageBox*> notices;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            notices << box;
        }
    }
    return notices;
}

} // namespace

class LaunchedBrowserTest : public QObject {
    Q_OBJECT
  private slots:
    void aLinkWithoutTheBrowserProgramSaysItIsNotInstalled() {
        // A game alone in its folder, as a copy of the executable would be, on
        // a platform with no web browser of its own either: the offscreen one
        // opens no address.
        const QTemporaryDir gameFolder;
        LaunchedBrowser browser(gameFolder.path());
        browser.show(View::Tarnwick);
        QTRY_COMPARE(shownNotices().size(), 1);
        QMessageBox* notice = shownNotices().first();
        QVERIFY(
            notice->text().contains(QStringLiteral("web browser of Quillbay is not installed")));

        // Another link brings the same notice forward.
        browser.show(View::TarnwickGroup);
        QCOMPARE(shownNotices(), QList<QMessageBox*>{notice});

        QTest::keyClick(notice, Qt::Key_Return);
        QTRY_VERIFY(shownNotices().isEmpty());
        browser.show(View::DunmoreStore);
        QTRY_COMPARE(shownNotices().size(), 1);
        shownNotices().first()->close();
    }
};

QTEST_MAIN(LaunchedBrowserTest)
#include "launched_browser_test.moc"
