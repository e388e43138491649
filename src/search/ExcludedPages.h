#pragma once
// The pages of a textbook that are not lessons: the test folder that options.txt
// names (the header, footer and every template and reading text of the tests), the
// templates the question files name, and the journal's template.
#include <QSet>
#include <QString>

namespace search {

// A page's name as names are compared: lower case, "\" between folders, "." and
// ".." steps folded.
QString PageKey(const QString& name);

struct ExcludedPages {
  QString testFolder;   // a page key ending in "\"; empty when options.txt names none
  QSet<QString> names;  // page keys
  bool covers(const QString& key) const;
};

// Read through the resource store from options.txt and the question files it names;
// a file that is missing or does not read leaves out only what it would have named.
ExcludedPages ReadExcludedPages();

}  // namespace search
