/*
 * Plays a GIF from a resource stream in a label that only borrows the movie, so the label lets go
 * of it before it is destroyed.
 */
#include "controls/skGif.h"

#include <QMouseEvent>

#include "platform/Dialogs.h"

TSkGif::TSkGif(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::NoFocus);
}

TSkGif::~TSkGif() {
  setMovie(nullptr);
}

void TSkGif::LoadGif(const QString& fileName) {
  if (fileName.isEmpty() || fileName == FileName) return;
  FileName = fileName;
  setMovie(nullptr);
  // The old movie reads from data_, so it must go before that stream is replaced.
  movie_.reset();
  data_ = LoadResourceStream(fileName);
  movie_ = std::make_unique<QMovie>(data_.get(), QByteArray("gif"));
  movie_->setCacheMode(QMovie::CacheAll);
  const bool hasFrames = movie_->isValid() && movie_->frameCount() > 0;
  if (!data_->data().isEmpty() && !hasFrames) {
    platform::dialogs().message(QStringLiteral("Анимация не читается: ") + fileName);
    return;
  }
  setMovie(movie_.get());
  movie_->start();
}

void TSkGif::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  event->accept();
}
