// The marks a speech synthesiser would read out by name, taken out of what a
// notice says: pauses become commas, quotes and brackets go, and what is left
// reads with single spaces.
#include "spoken_notice.h"

#include <QTest>

class SpokenMarksTest : public QObject {
    Q_OBJECT

  private slots:
    void marks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        // The space already after the colon is kept as the only one, so the comma does not bring a
        // second.
        QTest::newRow("colon before a word") << "Spins Remaining: 5"
                                             << "Spins Remaining, 5";
        // The expected text ends in a space after the comma, so a result trimmed at its end fails
        // this row.
        QTest::newRow("colon at the end") << "Symbols:"
                                          << "Symbols, ";
        QTest::newRow("semicolon with spaces around") << "a ;  b"
                                                      << "a, b";
        // A colon with a character other than a space right after it stays, here and in the time
        // below.
        QTest::newRow("address") << "https://example.org"
                                 << "https://example.org";
        QTest::newRow("time") << "at 10:30 today"
                              << "at 10:30 today";
        // The first dash has spaces around it and the second has none, yet both must read as a
        // comma and one space.
        QTest::newRow("dashes") << u"Skull \u2013 halves\u2014all"_qs << "Skull, halves, all";
        QTest::newRow("a dash between lines") << u"one\n\u2013\ntwo"_qs << "one, two";
        // The closing and opening forms are mixed on purpose: U+201D stands before a word here and
        // must still go.
        QTest::newRow("quotes and brackets")
            << u"\"Hi\" (x) [y] \u00ABz\u00BB \u201Ew\u201C \u201Dv"_qs << "Hi x y z w v";
        QTest::newRow("space left by a quote") << "a \" b"
                                               << "a b";
        // A run of tabs and spaces shrinks to one space, while the lone tab before c stays a tab.
        QTest::newRow("tabs and spaces") << "a\t\t b\tc"
                                         << "a b\tc";
        QTest::newRow("nothing to take") << "Blue Wild"
                                         << "Blue Wild";
        QTest::newRow("empty") << ""
                               << "";
    }

    void marks() {
        QFETCH(QString, text);
        QFETCH(QString, said);
        QCOMPARE(quillbay::withoutSpokenMarks(text), said);
    }
};

QTEST_GUILESS_MAIN(SpokenMarksTest)
#include "spoken_marks_test.moc"
