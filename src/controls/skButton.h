#pragma once
// The push button: a caption, its alignment and word wrap, and the action that a
// click raises.
#include <QPushButton>
#include <QString>

#include "controls/ActionHolder.h"

class TSkButton : public QPushButton, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkButton(QWidget* parent);

  // Transparent buttons let the container show around their face.
  void SetTransparent(bool b) { setAutoFillBackground(!b); }
  bool Transparent() const { return !autoFillBackground(); }
  void SetWordWrap(bool b);
  bool WordWrap() const { return wordWrap_; }
  // Horizontal alignment of the caption: Qt::AlignLeft, AlignRight or AlignHCenter.
  void SetTextAlignment(Qt::Alignment a);
  Qt::Alignment TextAlignment() const { return textAlignment_; }
  // Shows a hidden button and hides a shown one, where it stands.
  void ToggleVisible();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool wordWrap_ = false;
  Qt::Alignment textAlignment_ = Qt::AlignHCenter;
};
