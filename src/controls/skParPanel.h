#pragma once
// The parent panel: a plain container with the panel's percent sizing, centring and
// in-place hiding, and a background colour of its own.
#include <QColor>
#include <QFrame>
#include <QString>

#include "controls/skPanelSizing.h"

class TParentPanel : public QFrame, public TPanelSizing {
  Q_OBJECT
public:
  explicit TParentPanel(QWidget* parent);

  QString Action;

  void SetColor(const QColor& color);

signals:
  void DoubleClicked();

protected:
  // Presses stay with the control, as its container would otherwise take them too.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
