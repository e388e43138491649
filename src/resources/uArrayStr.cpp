/*
 * Keeps strings in insertion order; Add returns the new count, so the added element's index is one
 * less than that.
 */
#include "resources/uArrayStr.h"

#include <stdexcept>

int TArrayStr::Add(const QString& s) {
  Items << s;
  return Count();
}

QString TArrayStr::Get(int i) const {
  if (i < 0 || i >= Count()) throw std::out_of_range("TArrayStr::Get: index out of range");
  return Items.at(i);
}

QString TArrayStr::Text() const {
  QString text;
  for (const QString& item : Items) text += item + QStringLiteral("\r\n");
  return text;
}
