#pragma once
// The hourglass for the whole screen while an object of this class lives, also when
// the work in between fails; a nested one gives back what was there before it.
#include <QCursor>
#include <QGuiApplication>

namespace platform {

class BusyCursor {
public:
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace platform
