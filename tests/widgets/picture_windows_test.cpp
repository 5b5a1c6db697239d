// Form2 to Form5 show their pictures pixel for pixel at the screen's own scale:
// CTest runs this at 1x and again with QT_SCALE_FACTOR=2, where each window must
// show its bitmap's @2x variant, not the 1x one scaled up.
#include "fake_main_window.h"

#include "game_windows.h"
#include "picture_window.h"
#include "pictures.h"
#include "score_store.h"
#include "secondary_windows.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace quillbay;

Q_DECLARE_METATYPE(quillbay::SecondaryWindow)

class PictureWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void eachWindowShowsItsPictureAtTheScreensScale_data() {
        QTest::addColumn<SecondaryWindow>("kind");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Form2") << SecondaryWindow::HighScores << "HIGH";
        QTest::newRow("Form3") << SecondaryWindow::PlayerSelection << "NEW";
        QTest::newRow("Form4") << SecondaryWindow::Help << "HELP1";
        QTest::newRow("Form5") << SecondaryWindow::About << "ABOUT";
    }
    void eachWindowShowsItsPictureAtTheScreensScale() {
        QFETCH(SecondaryWindow, kind);
        QFETCH(QString, picture);
        QTemporaryDir folder;
        ScoreStore store(folder.path());
        store.ensureFiles();
        FakeMainWindow mainWindow;
        GameWindows windows(store, {});
        QPointer<PictureWindow> window = windows.create(kind, mainWindow);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->background(), picture);

        // The title strip along the top, where no control lies over the picture.
        const qreal ratio = qApp->devicePixelRatio();
        const QRect strip(0, 0, window->width(), 24);
        const QImage shown = window->grab(strip).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), strip.size() * ratio);
        const QImage bitmap = loadBitmap(picture, ratio).toImage();
        QCOMPARE(bitmap.size(), window->size() * ratio);
        const QImage expected =
            bitmap.copy(QRect(QPoint(0, 0), shown.size())).convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown == expected);
        delete window.data();
    }

    // The windows that close when another window of the game takes the focus
    // are told by the game which outside windows are its own (the browser's).
    void theClosingWindowsAskTheGameAboutTheFocusGoneOutside_data() {
        QTest::addColumn<SecondaryWindow>("kind");
        QTest::newRow("Form2") << SecondaryWindow::HighScores;
        QTest::newRow("Form5") << SecondaryWindow::About;
    }
    void theClosingWindowsAskTheGameAboutTheFocusGoneOutside() {
        QFETCH(SecondaryWindow, kind);
        QTemporaryDir folder;
        ScoreStore store(folder.path());
        store.ensureFiles();
        FakeMainWindow mainWindow;
        int asked = 0;
        GameWindows windows(store, [&asked] {
            ++asked;
            return true; // the browser holds the focus
        });
        QPointer<PictureWindow> window = windows.create(kind, mainWindow);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QApplication::setActiveWindow(nullptr); // the focus leaves the program
        QTRY_VERIFY(window.isNull() || !window->isVisible());
        QVERIFY(asked > 0);
        delete window.data();
    }
};

QTEST_MAIN(PictureWindowsTest)
#include "picture_windows_test.moc"
