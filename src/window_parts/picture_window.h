#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

namespace quillbay {

// What losing the focus does to a picture window.
enum class FocusLoss {
    Stays,
    // Closes when another window of the game takes the focus, the browser's
    // windows counted as the game's, and stays when another program does.
    ClosesWithinTheGame,
};

// What sets one picture window apart from the others. Sizes and places are in
// twips, places measured from the main window's frame.
struct PictureWindowShape {
    const char* objectName;
    QSize size;
    // Where the menu command that opens the window puts it before showing it.
    QPoint openingPlace;
    // Where the window moves each time it becomes active.
    QPoint activationPlace;
    FocusLoss focusLoss;
};

// Whether a window outside this program that holds the focus is one of the
// game's (the browser's, a program of its own). Empty: none is.
using OutsideWindowOfTheGame = std::function<bool()>;

// A frameless window over the board whose face is one of the game's bitmaps:
// Form2, Form3, Form4 and Form5. It places itself by the main window twice,
// once for opening and again on every activation, and then lets the window
// itself do what its activation asks.
class PictureWindow : public QWidget {
    Q_OBJECT
  public:
    // The main window's frame position, in logical pixels, to place itself by.
    // A window that closes within the game asks `outside` about a focus gone
    // outside the program.
    PictureWindow(const PictureWindowShape& shape, std::function<QPoint()> mainWindowPosition,
                  OutsideWindowOfTheGame outside = {}, QWidget* parent = nullptr);

    void placeForOpening();

    // A window the focus left for outside asks `outside` this many times at most.
    static constexpr int OutsideFocusTries = 10;

    // The name of the bitmap the window shows, empty before it has one.
    QString background() const { return backgroundName_; }

  protected:
    // Called once the window has moved to its activation place.
    virtual void activated() {}
    // Shows the bitmap of that name, at the window's own device pixel ratio.
    void setBackground(const QString& name);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool closesOnLosingFocus() const;
    // Focus gone outside the program: asks, a few times while the desktop
    // settles on the new window, whether it is one of the game's.
    void checkOutsideFocus(int triesLeft);

    QPoint openingPlace_;
    QPoint activationPlace_;
    FocusLoss focusLoss_;
    std::function<QPoint()> mainWindowPosition_;
    OutsideWindowOfTheGame outside_;
    QString backgroundName_;
    QPixmap background_;
};

} // namespace quillbay
