#pragma once
// The pages a viewer showed, newest first (index 0), each with its title and the
// scroll position it was left at.
#include <QString>
#include <vector>

namespace platform {

struct HtmlHistoryEntry {
  QString fileName;
  QString title;
  int position = 0;  // vertical scroll position when the page was left
};

class HtmlHistory {
public:
  int maxCount() const { return maxCount_; }
  // Drops the oldest entries beyond the new maximum.
  void setMaxCount(int maximum);
  int count() const { return int(entries_.size()); }
  const HtmlHistoryEntry& at(int index) const { return entries_[index]; }
  int index() const { return index_; }
  // Whether `index` names another entry than the current one.
  bool canGoTo(int index) const { return index >= 0 && index < count() && index != index_; }
  void goTo(int index) { index_ = index; }

  // A page was loaded by its file name. A file other than the current entry's becomes
  // the newest entry, and the entries newer than the current one are dropped.
  void visit(const QString& fileName, const QString& title);
  // The scroll position of the page shown, kept in the current entry for coming back to
  // it, when that entry is the page shown (`fileName`).
  void rememberPosition(const QString& fileName, int position);

private:
  std::vector<HtmlHistoryEntry> entries_;
  int index_ = 0;
  int maxCount_ = 20;
};

}  // namespace platform
