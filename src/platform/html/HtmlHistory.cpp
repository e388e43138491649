/*
 * Keeps a browser-like list of visited pages, where a visit made from an older entry discards the
 * newer ones. The index is 0 even for an empty list, so it is checked against the count before
 * use.
 */
#include "platform/html/HtmlHistory.h"

namespace platform {

void HtmlHistory::setMaxCount(int maximum) {
  maxCount_ = std::max(0, maximum);
  if (count() > maxCount_) entries_.resize(maxCount_);
  index_ = std::clamp(index_, 0, std::max(0, count() - 1));
}

void HtmlHistory::visit(const QString& fileName, const QString& title) {
  if (index_ < count() && entries_[index_].fileName.compare(fileName, Qt::CaseInsensitive) == 0) {
    entries_[index_].title = title;
    return;
  }
  // From index 2 of 5 entries, 0 and 1 go and the new page precedes the rest, leaving 4.
  entries_.erase(entries_.begin(), entries_.begin() + std::min(index_, count()));
  entries_.insert(entries_.begin(), HtmlHistoryEntry{fileName, title, 0});
  index_ = 0;
  if (count() > maxCount_) entries_.resize(maxCount_);
}

void HtmlHistory::rememberPosition(const QString& fileName, int position) {
  if (index_ < count() && entries_[index_].fileName == fileName) entries_[index_].position = position;
}

}  // namespace platform
