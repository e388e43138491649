#pragma once
// The splash window: a borderless window on top of the others that paints a picture
// while a description is being built, with an optional progress bar over it.
#include <QImage>
#include <QWidget>

class QProgressBar;

class TSkSplash : public QWidget {
  Q_OBJECT
public:
  TSkSplash();

  QImage Bitmap() const { return bitmap_; }
  // Takes the picture's size and the screen's centre.
  void SetBitmap(const QImage& bitmap);
  // The progress bar, made at the first call; none until then.
  QProgressBar* Bar() const { return bar_; }
  QProgressBar* EnsureBar();
  // Painted and shown at once, so that it is seen while the build goes on.
  void ShowNow();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage bitmap_;
  QProgressBar* bar_ = nullptr;
};
