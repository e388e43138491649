#pragma once
// What every control with the description key `action` keeps: the command string it
// raises, or the template its value is put into. The engine's rows set and read it
// in one place (the row builder's Action()).
#include <QString>

class TSkActionHolder {
public:
  QString Action;

protected:
  ~TSkActionHolder() = default;
};
