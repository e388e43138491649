#pragma once
// Building the index of a textbook's pages into one file, and the stamp of what the
// pages hold, by which an index is known to be current wherever the textbook was
// copied to.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

#include "search/TextbookPages.h"

namespace search {

// How a long task reports how far it is and learns that it is to stop.
struct BuildControl {
  std::function<void(int done, int total)> progress;  // may be empty
  const std::atomic_bool* cancel = nullptr;           // may be none
};

struct BuildOutcome {
  QString error;      // empty when the index was written
  int pages = 0;      // pages in the index
  QStringList notes;  // pages left out, and why
};

// Writes the index of `book` to `file`, which must not exist yet.
BuildOutcome BuildIndexFile(const TextbookPages& book, const QString& file, const BuildControl& control = {});

// The stamp of the pages' bytes now, as an index built from them records it; none,
// with `error` set, when they cannot be read.
std::optional<QByteArray> ContentStampOf(const TextbookPages& book, const BuildControl& control,
                                         QString& error);

// The stamp an index file records; empty when the file is no index of this format.
QByteArray ContentStampIn(const QString& file);

}  // namespace search
