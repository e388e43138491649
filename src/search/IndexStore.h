#pragma once
// Where the shell keeps a textbook's index: a folder per textbook under the user's
// data folder, named after the textbook's folder, and in it one index file named
// after the stamp of the pages it was made from. An index is current when the file
// of the textbook's stamp now exists.
#include <QString>

#include "search/TextbookPages.h"

namespace search {

// "search" in the shell's own data folder.
QString DefaultStoreRoot();

class IndexStore {
public:
  IndexStore(const QString& root, const TextbookPages& book);

  QString folder() const { return folder_; }
  QString currentFile() const { return current_; }
  bool hasCurrent() const;
  // A name in the folder, made if missing, for an index being written; it does not exist yet.
  QString newFile() const;
  // Makes `made`, a file named by newFile(), the current index and removes the older
  // ones; empty, or why it could not.
  QString install(const QString& made) const;

private:
  void removeOlder() const;

  QString folder_;
  QString current_;
};

}  // namespace search
