#pragma once
// The content file of the contents trees: one item a line, its level given by the
// blanks and tabs in front (one level each), the caption up to the first ";" and the
// item's data after it.
//
//   Глава 1;ch1.htm
//   <tab>Параграф 1;p1.htm      a child of "Глава 1"
//   <tab>Параграф 2;p2.htm
//   Глава 2;ch2.htm
//
// The first line is always at the top level. A later line may go at most one level
// deeper than the item before it; a line indented deeper still makes no item, and
// its data goes with it.
#include <QString>
#include <QStringList>
#include <vector>

struct TTreeLine {
  int Level = 0;
  QString Caption;
  QString Data;    // empty when the line has no ";" or nothing after it
  int Number = 0;  // the line's number in the file, from 1
};

// Items nest at most this deep; a file that asks for more is refused beyond it.
constexpr int kMaxTreeLevel = 64;

// The items the lines make, in order, each with the level it is placed at.
// `tooDeep` counts the lines left out for lying deeper than kMaxTreeLevel.
std::vector<TTreeLine> PlaceTreeLines(const QStringList& lines, int* tooDeep = nullptr);
// The items of a content resource; a file whose items nest too deep is reported once.
std::vector<TTreeLine> ReadTreeContent(const QString& name);
