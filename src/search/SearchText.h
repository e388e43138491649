#pragma once
// The one form in which words are compared: pages, queries and the words to mark all
// pass through it, so "Урок", "урок" and "уро́к" are one word, and «ё» is «е».
#include <QString>
#include <QStringView>

namespace search {

// `text` in lower case, «ё» as «е», a typographic apostrophe as "'", without stress
// marks, soft hyphens and zero-width characters.
QString FoldForSearch(QStringView text);

// Where a word stands in a text: its first character and its length.
struct WordSpan {
  qsizetype at = 0;
  qsizetype length = 0;
};

// The first word of `text` at or after `from`, of length 0 when there is none. Words
// are runs of letters, digits and marks, an apostrophe between two letters included,
// as the index splits them; soft hyphens and zero-width characters inside a word do
// not split it.
WordSpan NextWord(QStringView text, qsizetype from);

}  // namespace search
