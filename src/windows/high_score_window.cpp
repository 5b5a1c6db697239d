#include "high_score_window.h"

#include "cursor_and_icon.h"
#include "fonts.h"
#include "game_language.h"
#include "hot_spot.h"
#include "main_window_link.h"
#include "save_failure_notice.h"
#include "save_retry.h"
#include "score_store.h"
#include "score_table_rules.h"
#include "ship.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_keys.h"
#include "window_name.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace quillbay {
namespace {

// Losing the focus to another window of the game closes it; when another
// program (a notification, a chat) takes the focus, the entry waits for the
// player.
constexpr PictureWindowShape Form2{
    "Form2", {4965, 5205}, {2280, 770}, {2280, 890}, FocusLoss::ClosesWithinTheGame};

// Keeps a long date or name off the next column.
constexpr int ColumnGap = 60;

QFont tableFont() {
    QFont font(QString::fromLatin1(SerifFamily));
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

QString todayText() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// A row's date as a synthesiser reads it without "slash": the month by its
// name in the game's language. The date was written in the short form of
// the desktop that saved it, or month first as the table's own entries are;
// one that reads as no date is said as its numbers.
QString spokenDate(const QString& shown) {
    QDate date = QLocale::system().toDate(shown, QLocale::ShortFormat);
    for (const char* format : {"M/d/yy", "M/d/yyyy"}) {
        if (!date.isValid()) {
            date = QDate::fromString(shown, QString::fromLatin1(format));
        }
    }
    if (date.isValid() && date.year() < 1970) {
        // A two-digit year of this century.
        date = date.addYears(100);
    }
    if (!date.isValid()) {
        static const QRegularExpression separators(QStringLiteral("[^0-9A-Za-z]+"));
        return QString(shown).replace(separators, QStringLiteral(" ")).trimmed();
    }
    const QString language = pictureLanguage();
    const QLocale spoken(language.isEmpty() ? QStringLiteral("en") : language);
    // The long form without the day of the week.
    static const QRegularExpression weekday(QStringLiteral("d{4}[^dMy']*"));
    return spoken.toString(date, spoken.dateFormat(QLocale::LongFormat).remove(weekday));
}

// A printed row as it is read: place, date, name and score.
QString rowSaid(const PrintedRow& row) {
    return QStringLiteral("%1, %2, %3, %4")
        .arg(row.RowIndex)
        .arg(spokenDate(row.date), row.name, row.score.trimmed());
}

} // namespace

HighScoreWindow::HighScoreWindow(const ScoreStore& store, MainWindowLink& mainWindow,
                                 OutsideWindowOfTheGame outside, QWidget* parent)
    : PictureWindow(Form2, positionOf(mainWindow), std::move(outside), parent), store_(store),
      mainWindow_(mainWindow), Label1_(new HotSpot(this)), notice_(new SpokenNotice(this)),
      save_(new SaveRetry(this)) {
    setWindowTitle(windowName(QT_TRANSLATE_NOOP("WindowTitles", "High Scores")));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(192, 192, 255));
    setPalette(colours);
    setAutoFillBackground(true);

    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(twips::rect(3700, 4635, 750, 195));
    Label1_->setAccessibleName(QCoreApplication::translate("HighScores", "Continue"));
    Label1_->setFocusPolicy(Qt::TabFocus);
    connect(Label1_, &HotSpot::clicked, this, &HighScoreWindow::continueClicked);

    // Return or Space is "Continue"; Escape closes as a click elsewhere does,
    // an entry not saved.
    answerKeys(this,
               {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter),
                QKeyCombination(Qt::Key_Space)},
               [this] { continueClicked(); });
    answerKeys(this, {QKeyCombination(Qt::Key_Escape)}, [this] { close(); });
}

void HighScoreWindow::activated() {
    setBackground(QStringLiteral("HIGH"));
    Label1_->setCursor(handCursor());
    if (mainWindow_.ship() != ShipState::EntersTable) {
        runShowMode();
    } else {
        runInsertMode();
    }
    sayTable();
}

// The painted table, for a screen reader: all ten places, and in entry mode
// where the new total stands and how to keep it.
void HighScoreWindow::sayTable() {
    QStringList said;
    // First whether the window takes an entry and what the keys do.
    if (const int place = entryPlace(); place > 0) {
        said << QCoreApplication::translate("HighScores",
                                            "High scores. Your total of %1 stands in place %2, "
                                            "Return saves it, Escape leaves it out")
                    .arg(mainWindow_.playerTotal())
                    .arg(place);
    } else {
        said << QCoreApplication::translate("HighScores", "High scores. Return or Escape closes");
    }
    int k = 1;
    for (const PrintedRow& row : rows_) {
        said << rowSaid(row);
        k = row.RowIndex + 1;
    }
    for (; k <= 10; ++k) {
        said << QCoreApplication::translate("HighScores", "%1, empty").arg(k);
    }
    notice_->say(said.join(QStringLiteral(". ")));
}

int HighScoreWindow::entryPlace() const {
    if (mainWindow_.ship() != ShipState::EntersTable) {
        return 0;
    }
    for (int place = 1; place <= 10; ++place) {
        const ScoreEntry& entry = state_.ScoreTable(place);
        if (entry.Name == state_.CurrentPlayer && entry.Score == mainWindow_.playerTotal()) {
            return place;
        }
    }
    return 0;
}

void HighScoreWindow::runShowMode() {
    state_ = State{};
    const std::vector<ScoreEntry> entries = store_.readTableRows();
    int k = 1;
    for (const ScoreEntry& entry : entries) {
        state_.ScoreTable(k++) = entry;
    }
    showRows(printedRows(state_.ScoreTable));
}

void HighScoreWindow::runInsertMode() {
    state_ = State{};
    // The name the game was started under, whatever the save of List did.
    state_.CurrentPlayer = mainWindow_.currentPlayer();
    if (state_.CurrentPlayer.isEmpty()) {
        state_.CurrentPlayer = store_.readCurrentPlayer(); // no game started in this run
    }
    state_.ScoreTable = store_.readTable();
    const std::int32_t total = mainWindow_.playerTotal();
    state_.BeatenCount = quillbay::beatenCount(state_.ScoreTable, total);
    state_.entry = {todayText(), state_.CurrentPlayer, total};
    enterScore(state_.ScoreTable, state_.BeatenCount, state_.entry);
    showRows(printedRows(state_.ScoreTable));
}

void HighScoreWindow::continueClicked() {
    if (mainWindow_.ship() == ShipState::EntersTable) {
        if (save_->waiting()) {
            return; // Continue pressed again while the save waits for its turn
        }
        // Entered into the table as Data holds it now, not as it was when the
        // window opened: another copy of the game may have saved since.
        save_->start([this] { return store_.saveEntry(state_.entry); },
                     [this](SaveOutcome outcome) { entrySaved(outcome); });
        return;
    }
    close();
}

void HighScoreWindow::entrySaved(SaveOutcome outcome) {
    if (outcome != SaveOutcome::Saved) {
        // The old table stays whole and the entry open: once the player has
        // freed some room, or the other copy has saved, Continue tries again.
        showSaveFailure(outcome, QCoreApplication::translate("Messages", "The high scores"),
                        store_.dataPath(), this);
        return;
    }
    const int place = entryPlace();
    mainWindow_.tableSaved();
    mainWindow_.say(
        QCoreApplication::translate("HighScores", "Your total is saved in place %1").arg(place));
    close();
}

void HighScoreWindow::showRows(std::vector<PrintedRow> rows) {
    rows_ = std::move(rows);
    // The rows are painted; a caption-less label over each reads it out.
    qDeleteAll(readRows_);
    readRows_.clear();
    for (const PrintedRow& row : rows_) {
        auto* reader = new QLabel(this);
        reader->setAttribute(Qt::WA_TransparentForMouseEvents);
        reader->setGeometry(twips::rect(score_rows::DateX, row.RowY,
                                        twips::fromPixels(width()) - score_rows::DateX,
                                        score_rows::RowStep));
        reader->setAccessibleName(rowSaid(row));
        reader->show();
        readRows_.push_back(reader);
    }
}

void HighScoreWindow::paintEvent(QPaintEvent* event) {
    PictureWindow::paintEvent(event);
    QPainter painter(this);
    painter.setFont(tableFont());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = painter.fontMetrics();
    const auto print = [&](int x, int RowY, int rightEdge, const QString& text) {
        const int width = twips::toPixels(rightEdge - x);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
        painter.drawText(twips::toPixels(x), twips::toPixels(RowY) + metrics.ascent(), shown);
    };
    const int windowRight = twips::fromPixels(width());
    for (const PrintedRow& row : rows_) {
        print(score_rows::DateX, row.RowY, score_rows::NameX - ColumnGap, row.date);
        print(score_rows::NameX, row.RowY, score_rows::ScoreX - ColumnGap, row.name);
        print(score_rows::ScoreX, row.RowY, windowRight, row.score);
    }
}

void HighScoreWindow::closeEvent(QCloseEvent* event) {
    save_->cancel(); // closed before its turn came: the entry is left out
    // Closed with the entry still open: Escape, or a click elsewhere.
    if (entryPlace() > 0) {
        mainWindow_.say(
            QCoreApplication::translate("HighScores", "Your total is left out of the high scores"));
    }
    state_ = State{};
    showRows({});
    QWidget::closeEvent(event);
}

} // namespace quillbay
