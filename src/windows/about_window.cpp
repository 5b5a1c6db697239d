/*
 * Builds the About window on top of PictureWindow, which places it and closes it when the focus
 * goes. The drawn texts are repeated as the accessible description, and a hot spot and three keys
 * close the window. Closing also deletes it, so it must be created with new.
 */
#include "about_window.h"

#include "game_words.h"
#include "hot_spot.h"
#include "twips.h"
#include "window_keys.h"
#include "window_name.h"

namespace quillbay {
namespace {

// The two places are 52 and 60 pixels below the main window's top, so activation shifts the window
// 8 pixels down.
constexpr PictureWindowShape Form5{
    "Form5", {4950, 5190}, {2295, 780}, {2295, 900}, FocusLoss::ClosesWithinTheGame};

const QString AboutPicture = QStringLiteral("ABOUT");

} // namespace

AboutWindow::AboutWindow(std::function<QPoint()> mainWindowPosition, OutsideWindowOfTheGame outside,
                         QWidget* parent)
    : PictureWindow(Form5, std::move(mainWindowPosition), std::move(outside), parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowName(QT_TRANSLATE_NOOP("WindowTitles", "About")));
    // What the picture says, for a screen reader.
    QStringList text{QString::fromUtf8(words::Product),
                     words::translated(words::AboutContext, words::AboutVersion)};
    for (const char* paragraph : words::AboutParagraphs) {
        text << words::translated(words::AboutContext, paragraph);
    }
    text << words::translated(words::AboutContext, words::AboutFarewell);
    setAccessibleDescription(text.join(QLatin1Char('\n')));

    auto* exitButton = new HotSpot(this);
    exitButton->setObjectName(QStringLiteral("Label1"));
    // In pixels, 84 by 23 at (226, 303).
    exitButton->setGeometry(twips::rect(3390, 4550, 1260, 345));
    // Said for what it does; the picture's word for it is "Exit".
    exitButton->setAccessibleName(QCoreApplication::translate("About", "Close About"));
    exitButton->setFocusPolicy(Qt::TabFocus);
    connect(exitButton, &HotSpot::clicked, this, &QWidget::close);
    // Qt has separate codes for the main Return key and the keypad's Enter.
    answerKeys(this,
               {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_Return),
                QKeyCombination(Qt::Key_Enter)},
               [this] { close(); });

    setBackground(AboutPicture);
}

void AboutWindow::activated() {
    // Reads the device pixel ratio afresh, so the picture suits the screen the window is on now.
    setBackground(AboutPicture);
}

} // namespace quillbay
