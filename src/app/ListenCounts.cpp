/*
 * Looks up and overwrites the counter of each sound; a lookup takes no listen away, so the caller
 * has to Store the lowered number.
 */
#include "app/ListenCounts.h"

#include "resources/StringUtils.h"

QString TListenCounts::Key(const QString& file) {
  return TrimBlanks(file).toLower();
}

int TListenCounts::ListensLeft(const QString& file) {
  const auto found = counts_.constFind(Key(file));
  if (found != counts_.constEnd()) return *found;
  counts_.insert(Key(file), kAllowance);
  return kAllowance;
}

void TListenCounts::Store(const QString& file, int listensLeft) {
  counts_.insert(Key(file), listensLeft);
}
