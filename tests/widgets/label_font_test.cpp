/*
 * Checks which font the labels' family name resolves to on this system, and that no font file sits
 * in the program's resources.
 */
#include "fonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using quillbay::SerifFamily;

// The labels' font is the system's Liberation Serif Bold, not a copy the
// program carries.
class LabelFontTest : public QObject {
    Q_OBJECT
  private slots:
    void theLabelsAreInTheSystemsLiberationSerifBold() {
        // Called before the font is looked up, as the rest relies on the font being there.
        quillbay::makeSureOfLabelFont();
        QFont font(QString::fromLatin1(SerifFamily));
        font.setBold(true);
        // QFontInfo reports the font actually matched, where QFont would only repeat the request,
        // so a substitute shows here.
        const QFontInfo shown(font);
        QCOMPARE(shown.family(), QStringLiteral("Liberation Serif"));
        QVERIFY(shown.bold());
        QVERIFY(QFontDatabase::styles(shown.family()).contains(QStringLiteral("Bold")));
    }

    void theProgramCarriesNoFontOfItsOwn() {
        QStringList carried;
        QDirIterator resources(QStringLiteral(":/"),
                               {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                               QDirIterator::Subdirectories);
        while (resources.hasNext()) {
            carried << resources.next();
        }
        // Comparing lists, not sizes, names a stray file in the failure.
        QCOMPARE(carried, QStringList());
    }
};

QTEST_MAIN(LabelFontTest)
#include "label_font_test.moc"
