#pragma once
// What a search across a textbook finds.
#include <QString>
#include <QStringList>
#include <vector>

namespace search {

struct SearchHit {
  QString page;     // as the textbook names it: "content\lesson2.htm"
  QString title;    // the page's title, else its first heading, else its name
  QString snippet;  // HTML: the text around the words found, each in <b>…</b>
  // The page's words that match the query, as FoldForSearch gives them: what to mark
  // when the page is shown.
  QStringList words;
  int percent = 0;  // how well it matches, 1 to 100
};

struct SearchResults {
  std::vector<SearchHit> hits;  // the best first
  qsizetype total = 0;          // about how many pages match in all
  QString error;                // why there is no answer; empty when the search ran
};

}  // namespace search
