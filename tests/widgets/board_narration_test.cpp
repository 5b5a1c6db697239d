#include "board_on_screen.h"

#include "board_set_up.h"
#include "hot_spot.h"
#include "picture_view.h"
#include "spoken_notice.h"
#include "window_peek.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

using namespace quillbay;
using namespace quillbay::testing;

namespace {

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// A new game on the plain card; the first draw is row 1 but for `column1`'s
// own values (a ball and its symbol roll), and the card and reels revealed.
void startGame(BoardOnScreen& game, std::initializer_list<double> column1 = {}) {
    game.random.scriptPlainCard();
    for (int c = 1; c <= 5; ++c) {
        if (c == 1 && column1.size() > 0) {
            game.random.script(column1);
        } else {
            game.random.script({chance(0, 15), chance(0, 50)});
        }
    }
    game.deliver([](Board& b) { b.load(); });
    game.deliver([](Board& b) { b.startNewGame(); });
    game.advance(1 + 25 * 75);
    game.advance(5 * 1000);
}

// Clicks a cell, then lets the line check and its flash run out.
void daub(BoardOnScreen& game, int c, int r) {
    click(game.widget.picture(cellBox(c, r)));
    const Timers& timers = game.board.timers();
    while (timers.enabled(TimerId::LineCheck) || timers.enabled(TimerId::LineFlash) ||
           timers.enabled(TimerId::FullCardFlash)) {
        game.advance(50);
    }
}

// Spins row by row and daubs the whole card, but for its last cell when
// `lastCell` is false.
void daubTheCard(BoardOnScreen& game, bool lastCell = true) {
    for (int r = 1; r <= 5; ++r) {
        if (r > 1) {
            game.random.scriptRowDraw(r);
            click(WindowPeek::labelspin(game.widget));
            game.advance(6 + 1 + 5 * 1000);
        }
        for (int c = 1; c <= 5; ++c) {
            if (lastCell || r < 5 || c < 5) {
                daub(game, c, r);
            }
        }
    }
}

// Column c's ball k of its fifteen (row k + 1 of the plain card), or a
// symbol's pick of fifteen: 1 the skull, 2 FREE, 4 MONEY, 6 a blue wild, 15 a
// white wild.
QList<double> balls(std::initializer_list<int> ks) {
    QList<double> values;
    for (const int k : ks) {
        values << chance(k, 15) << chance(0, 50);
    }
    return values;
}

QList<double> symbols(std::initializer_list<int> picks) {
    QList<double> values;
    for (const int pick : picks) {
        values << chance(0, 15) << chance(18, 50) << chance(pick - 1, 15);
    }
    return values;
}

// How long espeak-ng, the synthesiser Orca speaks through here, takes to say
// `words` in `voice` at Orca's default rate of 170 words a minute: the length
// of its wave, the pause it leaves after each utterance included.
double speakingSeconds(const QString& words, const QString& voice) {
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), voice, QStringLiteral("-s"), QStringLiteral("170"),
                  QStringLiteral("--stdout"), words});
    if (!espeak.waitForFinished(-1) || espeak.exitCode() != 0) {
        return -1;
    }
    const QByteArray wave = espeak.readAllStandardOutput();
    // A 44-byte header, then 16-bit samples of one channel.
    constexpr qsizetype Header = 44;
    if (wave.size() < Header) {
        return -1;
    }
    const auto* rate = reinterpret_cast<const uchar*>(wave.constData() + 24);
    const double samplesPerSecond = rate[0] | rate[1] << 8 | rate[2] << 16 | rate[3] << 24;
    return static_cast<double>(wave.size() - Header) / 2.0 / samplesPerSecond;
}

// Words said at a moment of the game's clock.
struct Heard {
    double at;
    QString words;
};

} // namespace

// What a screen reader is told as the board changes: a sentence for each
// event that changes the game, gathered into one utterance a moment later.
class BoardNarrationTest : public QObject {
    Q_OBJECT

    FakeScoreFiles files_;

    // Everything said since the last call, once the notice has spoken.
    static QString heard(QSignalSpy& spoken) {
        if (!spoken.wait(2000) && spoken.isEmpty()) {
            return {};
        }
        QStringList words;
        for (const QList<QVariant>& call : spoken) {
            words << call.at(0).toString();
        }
        spoken.clear();
        return words.join(QStringLiteral(" | "));
    }

  private slots:
    void theSheetAndEachReelBoxAreHeard() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        const QString said = heard(spoken);
        // A number on the card is told in full once, then by its row alone.
        QCOMPARE(said,
                 QStringLiteral("sheet 1. 1, on the card in row 1. row 1. row 1. row 1. row 1"));
    }

    void aDaubItsSpinBonusAndItsLineAreHeard() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        heard(spoken);
        daub(game, 1, 1);
        QCOMPARE(heard(spoken), QStringLiteral("1 daubed"));
        // A cell the spin does not allow: nothing happens, nothing is said.
        click(game.widget.picture(cellBox(2, 2)));
        QCOMPARE(heard(spoken), QString());
        daub(game, 2, 1);
        daub(game, 3, 1);
        QCOMPARE(heard(spoken), QStringLiteral("16 daubed. 31 daubed, 3 spins won"));
        daub(game, 4, 1);
        daub(game, 5, 1);
        QCOMPARE(heard(spoken),
                 QStringLiteral("46 daubed, 2 spins won. 61 daubed, 2 spins won. line, row 1, "
                                "1000 points"));
    }

    // Each kind of number is told in full the first time it shows, then in a
    // word or two: where it stands, or why there is nothing to daub.
    void eachKindOfNumberIsToldInFullOnceThenShort() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        daub(game, 1, 1);
        daub(game, 4, 1);
        heard(spoken);
        for (const double value : balls({0, 10, 4, 0, 10})) {
            game.random.script(value);
        }
        click(WindowPeek::labelspin(game.widget));
        game.advance(7);
        QStringList boxes;
        for (int box = 1; box <= 5; ++box) {
            game.advance(1000);
            boxes << heard(spoken);
        }
        QCOMPARE(boxes, (QStringList{"1, already daubed on the card", "26, not on the card",
                                     "row 5", "already daubed", "miss"}));
    }

    // A skull is heard by its name as its box opens; the total it halved is
    // there for the asking.
    void aSkullIsHeardAndTheTotalItHalvedAsked() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        // Column 1 draws a symbol, and the pick is the skull.
        startGame(game, {chance(0, 15), chance(18, 50), chance(0, 15)});
        game.deliver([](Board& b) { BoardSetUp::state(b).stotal = 125; });
        heard(spoken);
        game.random.script({chance(0, 15), chance(18, 50), chance(0, 15)});
        for (int c = 2; c <= 5; ++c) {
            game.random.script({chance(1, 15), chance(0, 50)});
        }
        click(WindowPeek::labelspin(game.widget));
        // Tick by tick, as the game's timers refresh the board.
        for (int tick = 0; tick < 10; ++tick) {
            game.advance(1);
        }
        game.advance(1000);
        QCOMPARE(heard(spoken), QStringLiteral("skull"));
        QTest::keyClick(&game.widget, Qt::Key_T);
        const QString asked = heard(spoken);
        QVERIFY2(asked.contains(QStringLiteral("Sheet Total 62,")), qPrintable(asked));
    }

    void aFullCardItsBonusAndTheContinueShipAreHeard() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        daubTheCard(game);
        const QString said = heard(spoken);
        QVERIFY2(said.contains(QStringLiteral("line, the diagonal from top left, 1000 points")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("full card")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("sheet bonus 10000 points and 5 spins. The "
                                              "Continue ship is in the centre cell")),
                 qPrintable(said));
        // The ship deals the next sheet, a bonus sheet.
        game.random.scriptPlainCard();
        click(game.widget.picture(ShipCell));
        game.advance(1);
        QVERIFY2(heard(spoken).startsWith(QStringLiteral("sheet 2, a bonus sheet")),
                 qPrintable(said));
    }

    // Every line is heard by its name and its points as the card fills, and
    // the bonus heard is the one the sheet total gets, for each step of the
    // spins left when the full card's flash ends.
    void theLinesAndTheSheetBonusHeardAreThosePaid_data() {
        QTest::addColumn<int>("spinsLeft");
        QTest::addColumn<int>("bonus");
        QTest::newRow("many spins left") << 9 << 10000;
        QTest::newRow("three spins left") << 3 << 10000;
        QTest::newRow("two spins left") << 2 << 7000;
        QTest::newRow("one spin left") << 1 << 4000;
        QTest::newRow("no spin left") << 0 << 2000;
    }

    void theLinesAndTheSheetBonusHeardAreThosePaid() {
        QFETCH(int, spinsLeft);
        QFETCH(int, bonus);
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        daubTheCard(game, false);
        click(game.widget.picture(cellBox(5, 5)));
        const Timers& timers = game.board.timers();
        while (!timers.enabled(TimerId::FullCardFlash)) {
            game.advance(50);
        }
        game.deliver([spinsLeft](Board& b) { BoardSetUp::state(b).spin = spinsLeft; });
        const QString lines = heard(spoken);
        const QStringList names = {QStringLiteral("row 1"),
                                   QStringLiteral("row 2"),
                                   QStringLiteral("row 3"),
                                   QStringLiteral("row 4"),
                                   QStringLiteral("row 5"),
                                   QStringLiteral("column 1"),
                                   QStringLiteral("column 2"),
                                   QStringLiteral("column 3"),
                                   QStringLiteral("column 4"),
                                   QStringLiteral("column 5"),
                                   QStringLiteral("the diagonal from top left"),
                                   QStringLiteral("the diagonal from bottom left")};
        for (const QString& name : names) {
            QVERIFY2(lines.contains(QStringLiteral("line, %1, 1000 points").arg(name)),
                     qPrintable(name + QStringLiteral(": ") + lines));
        }
        const int totalBefore = game.board.state().stotal;
        while (timers.enabled(TimerId::FullCardFlash)) {
            game.advance(50);
        }
        QCOMPARE(game.board.state().stotal - totalBefore, bonus);
        const QString said = heard(spoken);
        QVERIFY2(said.contains(QStringLiteral("sheet bonus %1 points and 5 spins").arg(bonus)),
                 qPrintable(said));
    }

    // The boxes open a second apart and each utterance queues behind the last
    // one in the screen reader: the words of the last result are to be heard
    // within two seconds of it, in every language. Two spins before the one
    // measured tell each kind of result in full once, as a player hears them in
    // the first spins of a game.
    void aSpinsWordsKeepPaceWithTheReel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<double>>("draw");
        QTest::addColumn<bool>("bonusSheet");
        struct Spin {
            const char* name;
            QList<double> draw;
            bool bonusSheet;
        };
        // Numbers off the card that are slow to say, should a short form name them.
        const Spin spins[] = {
            {"five numbers on the card", balls({4, 4, 4, 4, 4}), false},
            {"five numbers already daubed", balls({0, 0, 0, 0, 0}), false},
            {"five numbers off the card", balls({13, 6, 14, 11, 14}), false},
            {"five skulls", symbols({1, 1, 1, 1, 1}), false},
            {"five FREE", symbols({2, 2, 2, 2, 2}), false},
            {"five MONEY", symbols({4, 4, 4, 4, 4}), false},
            {"five blue wilds", symbols({6, 6, 6, 6, 6}), false},
            {"five white wilds", symbols({15, 15, 15, 15, 15}), false},
            {"the last skull turns into a blue wild",
             balls({13, 6, 14, 11}) + symbols({1}) + QList<double>{chance(0, 10)}, true},
        };
        // English and every language the game has a catalogue for.
        QStringList languages{QStringLiteral("en")};
        const QRegularExpression catalogue(QStringLiteral("^quillbay_(.+)\\.qm$"));
        for (const QString& file : QDir(QStringLiteral(":/translations")).entryList()) {
            if (const QRegularExpressionMatch match = catalogue.match(file); match.hasMatch()) {
                languages << match.captured(1);
            }
        }
        QVERIFY(languages.size() > 1);
        for (const QString& language : languages) {
            for (const Spin& spin : spins) {
                QTest::addRow("%s: %s", qPrintable(language), spin.name)
                    << language << spin.draw << spin.bonusSheet;
            }
        }
    }

    void aSpinsWordsKeepPaceWithTheReel() {
        QFETCH(QString, language);
        QFETCH(QList<double>, draw);
        QFETCH(bool, bonusSheet);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty(),
                 "espeak-ng measures how long the words take to say");
        QTranslator catalogue;
        if (language != QLatin1String("en")) {
            QVERIFY(catalogue.load(QStringLiteral(":/translations/quillbay_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        const auto uninstall =
            qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });

        BoardOnScreen game(files_);
        auto* notice = game.widget.findChild<SpokenNotice*>();
        QSignalSpy spoken(notice, &SpokenNotice::spoken);
        startGame(game);
        for (int c = 1; c <= 5; ++c) {
            daub(game, c, 1);
        }
        // Every symbol, then a number already daubed and numbers off the card.
        const QList<QList<double>> firstSpins = {symbols({1, 2, 4, 6, 15}),
                                                 balls({0, 10, 10, 10, 10})};
        QList<Heard> heard;
        for (int spin = 1; spin <= 3; ++spin) {
            const QList<double>& values = spin < 3 ? firstSpins.at(spin - 1) : draw;
            if (spin == 3 && bonusSheet) {
                game.deliver([](Board& b) { BoardSetUp::state(b).BonusSheet = true; });
            }
            for (const double value : values) {
                game.random.script(value);
            }
            QVERIFY(WindowPeek::labelspin(game.widget)->isEnabled());
            click(WindowPeek::labelspin(game.widget));
            notice->speakNow();
            spoken.clear();
            // In small steps of the clock, each result's words told as they come.
            const Timers& timers = game.board.timers();
            constexpr int Step = 5;
            game.advance(7);
            for (int ms = 7 + Step;
                 timers.enabled(TimerId::ReelReveal) || timers.enabled(TimerId::BlueWildAnimation);
                 ms += Step) {
                game.advance(Step);
                notice->speakNow();
                for (const QList<QVariant>& call : spoken) {
                    heard.push_back({ms / 1000.0, call.at(0).toString()});
                }
                spoken.clear();
            }
            if (spin < 3) {
                heard.clear();
            }
        }
        QCOMPARE(heard.size(), bonusSheet ? 6 : 5);

        // Each utterance waits for the one before it to end; what the notice
        // gathers first is waited for too.
        constexpr double GatherSeconds = 0.15;
        double speechEnds = 0;
        QStringList timeline;
        for (const Heard& words : heard) {
            const double seconds = speakingSeconds(words.words, language);
            QVERIFY2(seconds > 0, qPrintable(words.words));
            speechEnds = std::max(speechEnds, words.at + GatherSeconds) + seconds;
            timeline << QStringLiteral("%1 s: %2 (%3 s)")
                            .arg(words.at, 0, 'f', 3)
                            .arg(words.words)
                            .arg(seconds, 0, 'f', 2);
        }
        const double lastResult = heard.back().at;
        QVERIFY2(speechEnds <= lastResult + 2.0,
                 qPrintable(QStringLiteral("heard until %1 s, %2 s after the last result: ")
                                .arg(speechEnds, 0, 'f', 2)
                                .arg(speechEnds - lastResult, 0, 'f', 2) +
                            timeline.join(QStringLiteral(" / "))));
    }

    // A spin begun with no spins left goes on opening its boxes after the
    // Game Over ship is clicked; once the game has ended they are not read.
    void noReelBoxIsReadOnceTheGameHasEnded() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        game.deliver([](Board& b) { BoardSetUp::state(b).spin = 0; });
        // A last spin with no symbol and nothing to daub: the game ends at the
        // next click on a card cell.
        for (const double value : balls({10, 10, 10, 10, 10})) {
            game.random.script(value);
        }
        click(WindowPeek::labelspin(game.widget));
        game.advance(6 + 1 + 5 * 1000);
        QVERIFY(game.board.state().ShipPending);
        for (const double value : balls({11, 11, 11, 11, 11})) {
            game.random.script(value);
        }
        click(WindowPeek::labelspin(game.widget));
        game.advance(6 + 1 + 1000);
        click(game.widget.picture(cellBox(1, 1)));
        game.advance(50);
        QCOMPARE(game.board.state().Picture(ShipCell).face.shows, Shows::GameOverShip);
        heard(spoken);
        click(game.widget.picture(ShipCell));
        game.advance(5 * 1000);
        QCOMPARE(heard(spoken), QStringLiteral("the game has ended with a player's total of 0"));
    }

    // A key that does nothing says why, once: not again on the next press.
    void aRefusedKeySaysWhyOnce() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        QTest::keyClick(&game.widget, Qt::Key_S);
        QCOMPARE(heard(spoken), QStringLiteral("no game is running, Ctrl N starts one"));
        QTest::keyClick(&game.widget, Qt::Key_S);
        QCOMPARE(heard(spoken), QString());
        QTest::keyClick(&game.widget, Qt::Key_Right);
        QCOMPARE(heard(spoken), QStringLiteral("the mark is shown, the arrows now move it"));
        QTest::keyClick(&game.widget, Qt::Key_Right);
        QCOMPARE(heard(spoken), QString());

        // A daub while the line it made is still being shown.
        startGame(game);
        heard(spoken);
        for (int c = 1; c <= 4; ++c) {
            daub(game, c, 1);
        }
        click(game.widget.picture(cellBox(5, 1)));
        game.advance(50);
        QVERIFY(game.board.timers().enabled(TimerId::LineFlash));
        heard(spoken);
        // The click hid the mark: the first arrow shows it on the cell clicked.
        QTest::keyClick(&game.widget, Qt::Key_Down);
        heard(spoken);
        QTest::keyClick(&game.widget, Qt::Key_Down);
        QTest::keyClick(&game.widget, Qt::Key_Return);
        QCOMPARE(heard(spoken), QStringLiteral("wait, a line is being shown"));
        QTest::keyClick(&game.widget, Qt::Key_Return);
        QCOMPARE(heard(spoken), QString());
    }

    void theScoreboardKeySaysTheCounters() {
        FakeScoreFiles files;
        files.bestScore = "68475";
        BoardOnScreen game(files);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        startGame(game);
        heard(spoken);
        QTest::keyClick(&game.widget, Qt::Key_T);
        QCOMPARE(
            heard(spoken),
            QStringLiteral("Spins Remaining 19, Sheet Total 0, Player's Total 0, Highest "
                           "Score 68475, Sheet no. 1, FREE symbols 0 of 3. box 1, 1, on the card "
                           "in row 1. box 2, 16, on the card in row 1. box 3, 31, on the "
                           "card in row 1. box 4, 46, on the card in row 1. box 5, 61, on "
                           "the card in row 1"));
    }
};

QTEST_MAIN(BoardNarrationTest)
#include "board_narration_test.moc"
