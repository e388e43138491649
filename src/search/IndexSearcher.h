#pragma once
// Queries on one index file: every word must be found, in any of its forms; the
// pages come best first as Xapian ranks them, with titles, snippets and the words
// to mark.
#include <QString>
#include <memory>

#include "search/SearchResults.h"

namespace Xapian {
class Database;
}

namespace search {

class IndexSearcher {
public:
  // Opens the index; `error()` tells when it does not.
  explicit IndexSearcher(const QString& file);
  ~IndexSearcher();

  bool isOpen() const { return db_ != nullptr; }
  QString error() const { return error_; }
  // At most `limit` pages (1 to 1000) for the words of `query`.
  SearchResults search(const QString& query, int limit) const;

private:
  std::unique_ptr<Xapian::Database> db_;
  QString error_;
};

}  // namespace search
