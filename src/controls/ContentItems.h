#pragma once
// The items of a list's content file, one a line: the caption and, after the first
// separator, the item's data (a line without one has no data). List and combo boxes
// keep that data on their items, under Qt::UserRole.
#include <QString>
#include <vector>

struct TContentItem {
  QString Caption;
  QString Data;
};

// Nothing for an empty or missing resource (the store reports a missing one).
std::vector<TContentItem> ReadContentItems(const QString& name, const QString& separator);
