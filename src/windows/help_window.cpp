#include "help_window.h"

#include "help_pages.h"
#include "hot_spot.h"
#include "keyboard_focus.h"
#include "sized_picture_box.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_keys.h"
#include "window_name.h"

#include <QCoreApplication>
#include <array>

namespace quillbay {
namespace {

constexpr PictureWindowShape Form4{
    "Form4", {4965, 5205}, {2280, 770}, {2295, 900}, FocusLoss::Stays};

constexpr int FirstPage = 1;
constexpr int LastPage = 6;

// What each page shows; the greyed buttons mark the two ends.
struct PageRow {
    const char* background;
    const char* back;
    const char* next;
};

constexpr std::array<PageRow, LastPage> Pages{{
    {"HELP1", "BACK1", "NEXT"},
    {"HELP2", "BACK", "NEXT"},
    {"HELP3", "BACK", "NEXT"},
    {"HELP4", "BACK", "NEXT"},
    {"HELP5", "BACK", "NEXT"},
    {"HELP6", "BACK", "NEXT1"},
}};

// The page's words, for a screen reader, in the order the page shows them.
QString pageText(int page) {
    QStringList lines;
    for (const words::HelpLine& line : words::HelpPages[static_cast<std::size_t>(page - 1)]) {
        QStringList said;
        if (line.text != nullptr && *line.text != '\0') {
            said << words::translated(words::HelpContext, line.text);
        }
        for (const char* cell : line.cells) {
            if (cell != nullptr) {
                said << words::translated(words::HelpContext, cell);
            }
        }
        if (!said.isEmpty()) {
            lines << said.join(QStringLiteral(", "));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

HelpWindow::HelpWindow(std::function<QPoint()> mainWindowPosition, QWidget* parent)
    : PictureWindow(Form4, std::move(mainWindowPosition), {}, parent),
      picture1_(new SizedPictureBox({157, 19}, this)),
      picture2_(new SizedPictureBox({157, 19}, this)), notice_(new SpokenNotice(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowName(QT_TRANSLATE_NOOP("WindowTitles", "Help")));

    // The buttons hold the focus, so the window stays active while it is used.
    picture1_->setObjectName(QStringLiteral("picture1"));
    picture1_->move(twips::point(90, 4840));
    picture1_->setFocusPolicy(Qt::StrongFocus);
    // Before anything names them, or a screen reader keeps them as panels.
    readAsPushButton(picture1_);
    readAsPushButton(picture2_);
    picture1_->setAccessibleName(QCoreApplication::translate("HelpPages", "Back"));
    picture2_->setObjectName(QStringLiteral("picture2"));
    picture2_->move(twips::point(2520, 4840));
    picture2_->setFocusPolicy(Qt::StrongFocus);
    picture2_->setAccessibleName(QCoreApplication::translate("HelpPages", "Next"));
    connect(picture1_, &SizedPictureBox::clicked, this, &HelpWindow::back);
    connect(picture2_, &SizedPictureBox::clicked, this, &HelpWindow::next);

    auto* closeBox = new HotSpot(this);
    closeBox->setObjectName(QStringLiteral("Label1"));
    closeBox->setGeometry(twips::rect(4580, 90, 300, 270));
    //: The help window's close box, for a screen reader.
    closeBox->setAccessibleName(QCoreApplication::translate("HelpPages", "Close"));
    connect(closeBox, &HotSpot::clicked, this, &QWidget::close);

    // The keys turn the pages within the same bounds as the buttons.
    answerKeys(this, {QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_PageUp)},
               [this] { back(); });
    answerKeys(this, {QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_PageDown)},
               [this] { next(); });
    answerKeys(this, {QKeyCombination(Qt::Key_Escape)}, [this] { close(); });

    showPage(FirstPage);
}

void HelpWindow::activated() {
    showPage(FirstPage);
}

void HelpWindow::next() {
    if (HelpPage_ < LastPage) {
        showPage(HelpPage_ + 1);
    }
}

void HelpWindow::back() {
    if (HelpPage_ > FirstPage) {
        showPage(HelpPage_ - 1);
    }
}

void HelpWindow::showPage(int page) {
    const bool turned = page != HelpPage_;
    HelpPage_ = page;
    const PageRow& row = Pages[static_cast<std::size_t>(page - FirstPage)];
    setBackground(QString::fromLatin1(row.background));
    picture1_->setPicture(QString::fromLatin1(row.back));
    picture2_->setPicture(QString::fromLatin1(row.next));
    // A screen reader reads the description as the window opens, and is told
    // each page as it turns.
    const QString said =
        QCoreApplication::translate("HelpPages", "Page %1 of %2").arg(page).arg(LastPage) +
        QLatin1Char('\n') + pageText(page);
    setAccessibleDescription(withoutSpokenMarks(said));
    if (turned && isVisible()) {
        notice_->say(said);
    }
}

} // namespace quillbay
