#pragma once
// The animated picture (description type `gif`): a GIF read through the resource
// store, from the pack first, animated from the moment it is loaded and centred in
// the control.
#include <QLabel>
#include <QMovie>
#include <QString>
#include <memory>

#include "resources/uPack.h"

class TSkGif : public QLabel {
  Q_OBJECT
public:
  explicit TSkGif(QWidget* parent);
  ~TSkGif() override;

  QString FileName;  // the picture loaded last

  // The name shown already loads nothing, even when its file changed since.
  void LoadGif(const QString& fileName);
  QMovie* Movie() const { return movie_.get(); }

protected:
  // Presses stay with the control (or drag the window), not with its container.
  void mousePressEvent(QMouseEvent* event) override;

private:
  std::unique_ptr<TPack> data_;  // the movie reads from it while it plays
  std::unique_ptr<QMovie> movie_;
};
