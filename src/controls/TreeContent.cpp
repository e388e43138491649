/*
 * Reads indented text lines into a flat list of tree items. ReadTreeContent loads the resource,
 * and PlaceTreeLines decides which lines become items by comparing each indentation with the level
 * of the last item made. The number left out as too deep comes back for a single message.
 */
#include "controls/TreeContent.h"

#include "platform/Dialogs.h"
#include "resources/uPack.h"

namespace {

int indentationOf(const QString& line) {
  int n = 0;
  while (n < line.size() && (line[n] == QLatin1Char(' ') || line[n] == QLatin1Char('\t'))) ++n;
  return n;
}

TTreeLine readLine(const QString& line, int indentation, int level, int number) {
  TTreeLine item;
  item.Level = level;
  item.Number = number;
  const QString rest = line.mid(indentation);
  const qsizetype separator = rest.indexOf(QLatin1Char(';'));
  item.Caption = separator < 0 ? rest : rest.left(separator);
  // Only the first ";" separates: "A;b;c" gives the caption "A" and the data "b;c".
  if (separator >= 0) item.Data = rest.mid(separator + 1);
  return item;
}

}  // namespace

std::vector<TTreeLine> PlaceTreeLines(const QStringList& lines, int* tooDeep) {
  std::vector<TTreeLine> items;
  int previous = 0;  // the level of the last item made
  for (int i = 0; i < lines.size(); ++i) {
    const int indentation = indentationOf(lines[i]);
    // Going up to an ancestor of level I makes a sibling of it, at level I.
    const int level = items.empty() ? 0 : indentation;
    if (level > kMaxTreeLevel) {
      if (tooDeep) ++*tooDeep;
      continue;
    }
    // After an item at level 1, level 2 is taken and level 3 dropped without being counted.
    // `previous` stays as it was, so an item below the top has its parent one level above it,
    // which TTreeViewBase::BuildItems needs.
    if (level > previous + 1) continue;
    items.push_back(readLine(lines[i], indentation, level, i + 1));
    previous = level;
  }
  return items;
}

std::vector<TTreeLine> ReadTreeContent(const QString& name) {
  int tooDeep = 0;
  std::vector<TTreeLine> items = PlaceTreeLines(LoadResourceList(name), &tooDeep);
  if (tooDeep > 0)
    platform::dialogs().message(
        QStringLiteral("LoadContent. Содержание %1: пункты вложены глубже %2 уровней, не показано: %3")
            .arg(name)
            .arg(kMaxTreeLevel)
            .arg(tooDeep));
  return items;
}
