/*
 * Splits each line of a list resource at its first separator: with "=", "One=1=2" gives caption
 * "One" and data "1=2".
 */
#include "controls/ContentItems.h"

#include "resources/uPack.h"

std::vector<TContentItem> ReadContentItems(const QString& name, const QString& separator) {
  std::vector<TContentItem> items;
  for (const QString& line : LoadResourceList(name)) {
    const qsizetype at = line.indexOf(separator);
    if (at < 0)
      items.push_back({line, QString()});
    else
      items.push_back({line.left(at), line.mid(at + separator.size())});
  }
  return items;
}
