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
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
