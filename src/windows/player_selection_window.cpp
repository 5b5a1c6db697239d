#include "player_selection_window.h"

#include "main_window_link.h"
#include "player_name_validator.h"
#include "save_failure_notice.h"
#include "save_retry.h"
#include "score_store.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_keys.h"
#include "window_name.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillbay {
namespace {

constexpr PictureWindowShape Form3{
    "Form3", {2895, 2535}, {3320, 1680}, {3320, 1800}, FocusLoss::Stays};

// What the name box shows before a name is typed or picked.
QString selectPrompt() {
    return QCoreApplication::translate("NewGameWindow", "Select");
}

} // namespace

PlayerSelectionWindow::PlayerSelectionWindow(const ScoreStore& store, MainWindowLink& mainWindow,
                                             QWidget* parent)
    : PictureWindow(Form3, positionOf(mainWindow), {}, parent), store_(store),
      mainWindow_(mainWindow), player_(new QComboBox(this)), start_(new QPushButton(this)),
      save_(new SaveRetry(this)) {
    setWindowTitle(windowName(QT_TRANSLATE_NOOP("WindowTitles", "New Game")));

    player_->setObjectName(QStringLiteral("player"));
    // On Linux Qt names a combo box by its text, so a screen reader takes the
    // box's name from a label: a caption-less one over the drawn question.
    auto* playerLabel = new QLabel(this);
    playerLabel->setObjectName(QStringLiteral("playerLabel"));
    playerLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    playerLabel->setGeometry(twips::rect(600, 60, 1695, 300));
    playerLabel->setAccessibleName(QCoreApplication::translate("NewGameWindow", "Player's name"));
    playerLabel->setBuddy(player_);
    player_->setAccessibleName(QCoreApplication::translate("NewGameWindow", "Player's name"));
    player_->setAccessibleDescription(QCoreApplication::translate(
        "NewGameWindow", "Type a name, or pick one of the last seven with Up and Down"));
    player_->setGeometry(twips::rect(600, 430, 1695, 315));
    player_->setEditable(true);
    // The list holds only the remembered names; a typed one is not added to it.
    player_->setInsertPolicy(QComboBox::NoInsert);
    player_->setValidator(new PlayerNameValidator(player_));
    // A name is kept exactly as typed: Qt's default completer would finish it
    // with a remembered name and, being blind to case, swap "alice" for
    // "Alice" when the editing ends. The drop-down list offers the names.
    player_->setCompleter(nullptr);
    keepTypingKeys(player_);
    // The first key typed replaces "Select". Selecting it would do the same,
    // but a screen reader then says it twice: as selected and as the box's text.
    // The box hands its keys to its edit line without any filter seeing them.
    player_->installEventFilter(this);
    player_->lineEdit()->installEventFilter(this);
    // Up and Down step through the remembered names; each is said, since a
    // screen reader hears nothing of an edit box's text changing.
    notice_ = new SpokenNotice(this);
    connect(player_, &QComboBox::textActivated, notice_,
            qOverload<const QString&>(&SpokenNotice::say));

    start_->setObjectName(QStringLiteral("start"));
    start_->setText(QCoreApplication::translate("NewGameWindow", "Click here to Start"));
    start_->setGeometry(twips::rect(600, 1820, 1710, 315));
    connect(start_, &QPushButton::clicked, this, &PlayerSelectionWindow::startClicked);
    // Return in the name starts, as the button does; Escape closes.
    connect(player_->lineEdit(), &QLineEdit::returnPressed, this,
            &PlayerSelectionWindow::startClicked);
    answerKeys(this, {QKeyCombination(Qt::Key_Escape)}, [this] { close(); });

    reset();
}

void PlayerSelectionWindow::activated() {
    setBackground(QStringLiteral("NEW"));
    KnownPlayers_ = store_.readKnownPlayers();
    // Names are appended to what the list holds already; the typed text stays.
    const QString typed = player_->currentText();
    for (const QString& name : KnownPlayers_) {
        if (name != EmptyMarker) {
            player_->addItem(name);
        }
    }
    // No name is current yet, so the first Down reaches the first name.
    player_->setCurrentIndex(-1);
    player_->setEditText(typed);
    player_->setFocus(Qt::ActiveWindowFocusReason);
}

bool PlayerSelectionWindow::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* edit = player_->lineEdit();
    if ((watched == edit || watched == player_) && event->type() == QEvent::KeyPress &&
        !edit->isModified() && edit->text() == selectPrompt()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (typing || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            edit->clear();
        }
    }
    return PictureWindow::eventFilter(watched, event);
}

void PlayerSelectionWindow::startClicked() {
    const QString name = player_->currentText();
    if (name == selectPrompt() || name.isEmpty()) {
        return;
    }
    mainWindow_.setCaption(QLatin1Char(' ') + name);
    mainWindow_.setCurrentPlayer(name);
    close();
    mainWindow_.startNewGameDeal();
    // The name is remembered among those List holds now, under its lock, so
    // a second copy of the game starting a game at the same moment keeps its
    // name too; the game starts meanwhile. A failed save leaves the old List
    // whole; the game goes on all the same, under the name chosen here, and
    // the player is told.
    save_->start([this, name] { return store_.savePlayer(name); },
                 [this](SaveOutcome outcome) {
                     if (outcome != SaveOutcome::Saved) {
                         showSaveFailure(outcome,
                                         QCoreApplication::translate("Messages", "The player list"),
                                         store_.listPath());
                     }
                 });
}

void PlayerSelectionWindow::closeEvent(QCloseEvent* event) {
    reset();
    QWidget::closeEvent(event);
}

void PlayerSelectionWindow::reset() {
    player_->clear();
    player_->setEditText(selectPrompt());
    KnownPlayers_ = PlayerSlots{};
}

} // namespace quillbay
