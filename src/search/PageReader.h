#pragma once
// Reads the pages of a listed textbook on any thread: the archive through a file of
// its own, the pages beside it from disk.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "search/TextbookPages.h"

namespace search {

// A page larger than this is left out of the search, with a note.
inline constexpr qint64 kLargestPage = 8 * 1024 * 1024;

class PageReader {
public:
  explicit PageReader(const TextbookPages& book);

  // Empty when the pages can be read; otherwise why not (the archive changed since it
  // was listed, or does not open).
  QString open();
  // The page's bytes; none, with `note` set, when it is too large or unreadable.
  std::optional<QByteArray> read(const PageSource& page, QString& note);
  // After the last read: empty when the archive is still the one that was listed, so
  // that what was read is what the list names.
  QString finish() const;

private:
  bool archiveUnchanged() const;

  const TextbookPages& book_;
  QFile archive_;
};

}  // namespace search
