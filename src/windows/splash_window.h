#pragma once

#include <QWidget>

class QKeyEvent;

#include <vector>

namespace quillbay {

class HotSpot;
class SizedPictureBox;
class SoundOutput;

// frmSplash: the title between two legend panels whose symbols explain
// themselves when clicked. It waits for the player: a key that types a
// character, or a click on the title or the background, continues to the main
// window. It never closes by itself.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    // Loading plays the opening sound on `sound`, when there is one.
    explicit SplashWindow(QWidget* parent = nullptr, SoundOutput* sound = nullptr);

    // The window's own border, drawn inside its size.
    static constexpr int BorderWidth = 2;

  signals:
    // Once, when the player continues; the splash closes right after.
    void continued();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void centreOnScreen();
    void continueToMainWindow();
    void keyPressed(const QKeyEvent& key);

    SizedPictureBox* Picture1_;
    SizedPictureBox* Picture2_;
    SizedPictureBox* Picture3_;
    std::vector<HotSpot*> spots_; // the legends' hot spots, Label1 to Label6
    bool continued_ = false;
};

} // namespace quillbay
