#pragma once
// The lesson pages of the textbook that the resource store has open: the HTML pages
// of its archive, and those beside it in its folder that the archive does not hold,
// without the pages that are not lessons (ExcludedPages.h). Listed on the store's
// thread; the list is a plain value that a worker thread may then read pages by.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "resources/uPack.h"

namespace search {

struct PageSource {
  QString name;                // as the textbook names it: "content\lesson2.htm"
  std::optional<TData> entry;  // its record, when the archive holds it
  QString diskPath;            // otherwise the file beside the archive
  qint64 size = 0;
};

struct TextbookPages {
  QString folder;       // the textbook's folder, links resolved: what identifies it
  QString archivePath;  // empty when the textbook has no archive
  qint64 archiveSize = 0;
  QDateTime archiveModified;
  std::vector<PageSource> pages;  // ordered by name
  // Changes whenever the archive, a page beside it or what is left out changes.
  QByteArray stamp;
  QStringList notes;  // limits that were reached, for the author
};

// Lessons and pages beyond this are left out of the search, with a note.
inline constexpr int kMostPages = 50000;

TextbookPages ListTextbookPages();

}  // namespace search
