#pragma once
// The few lines of a page shown under its title in a list of search results.
#include <QHash>
#include <QString>

namespace search {

// The part of `text`, about `length` characters, that holds the most of the words
// sought, HTML-escaped, with each of those words in <b>…</b> and "…" where the text
// is cut. `words` maps each word form to mark (as FoldForSearch gives it) to the
// word of the query it stands for, 0 to `groups` - 1. The start of the text when
// none of them is in it.
QString MakeSnippet(const QString& text, const QHash<QString, int>& words, int groups,
                    qsizetype length = 200);

}  // namespace search
