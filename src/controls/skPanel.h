#pragma once
// The panel: a container that can be sized in percent of its own container,
// centred in it, and hidden and shown again in place. A double click raises its action.
#include <QFrame>
#include <QString>

#include "controls/skPanelSizing.h"

class TSkPanel : public QFrame, public TPanelSizing {
  Q_OBJECT
public:
  explicit TSkPanel(QWidget* parent);

  QString Action;

signals:
  void DoubleClicked();

protected:
  // Presses stay with the control, as its container would otherwise take them too.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
