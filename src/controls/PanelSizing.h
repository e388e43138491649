#pragma once
// What the two panel types share: a size given in percent of the container, centring
// in the container, and hiding that keeps the position.
#include <QFrame>
#include <QSize>
#include <QString>
#include <QWidget>

#include "controls/ActionHolder.h"
#include "controls/VisibilityToggle.h"

class TPanelSizing : public TSavedPosition {
public:
  int PercentWidth = 0;  // 0: not set
  int PercentHeight = 0;
  bool CenterH = false;
  bool CenterV = false;

  // "N%" sets a percentage of the container's client size, any other text a number
  // of pixels. Throws ConvertError when the number does not read.
  void SetWidthText(const QString& s);
  void SetHeightText(const QString& s);
  void ApplyPercent();
  // After the frame was resized by its border: a size that something else changed
  // since ApplyPercent (a splitter) becomes the percentage, of the container it was
  // applied in; an untouched size keeps its percentage, so resizing never drifts.
  void KeepPercent();
  void SetCenterH(bool b);
  void SetCenterV(bool b);
  void Center();

protected:
  explicit TPanelSizing(QWidget& panel) : TSavedPosition(panel), panel_(panel) {}

private:
  QWidget& panel_;
  QSize applied_;    // the size ApplyPercent gave last, per direction
  QSize appliedIn_;  // the container's client size it was taken from
};

// The frame both panel types are: the sizing above, and an action that a double click raises.
class TPanelFrame : public QFrame, public TPanelSizing, public TSkActionHolder {
  Q_OBJECT
signals:
  void DoubleClicked();

protected:
  explicit TPanelFrame(QWidget* parent) : QFrame(parent), TPanelSizing(static_cast<QWidget&>(*this)) {}
  // Presses stay with the control, as its container would otherwise take them too.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
