#pragma once
// The record in which a command travels from a control to the dispatcher and on
// to the host application.
#include <QObject>
#include <QString>

struct RHelpAction {
  QString Command;
  int Height = 0;  // height of the raising control (offset of a popup menu)
  int X = 0;       // a screen point: the raising control's client origin, or the mouse
  int Y = 0;
  QObject* Sender = nullptr;
};
