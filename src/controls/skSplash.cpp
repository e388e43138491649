#include "controls/skSplash.h"

#include <QApplication>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

TSkSplash::TSkSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("skSplash"));
}

void TSkSplash::SetBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  resize(bitmap.size());
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  update();
}

QProgressBar* TSkSplash::EnsureBar() {
  if (!bar_) {
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("skSplashBar"));
    bar_->setTextVisible(false);
    bar_->setRange(0, 100);
    bar_->setValue(0);
  }
  return bar_;
}

void TSkSplash::ShowNow() {
  show();
  raise();
  repaint();
  QCoreApplication::processEvents();
}

void TSkSplash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, bitmap_);
}
