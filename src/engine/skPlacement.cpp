/*
 * Keeps sections in file order and indexes them by lower-cased master name.
 */
#include "engine/skPlacement.h"

void TSkPlacement::Add(const QString& name, const QString& master, const QString& type) {
  children_[master.toLower()].push_back(entries_.size());
  entries_.push_back({name, master, type, false});
}

void TSkPlacement::Clear() {
  entries_.clear();
  children_.clear();
}

// An unknown name gives a shared empty list.
const std::vector<size_t>& TSkPlacement::ChildrenOf(const QString& name) const {
  static const std::vector<size_t> none;
  const auto at = children_.constFind(name.toLower());
  return at == children_.constEnd() ? none : *at;
}

// The pointers lead into the entry vector, so Add or Clear makes them invalid.
std::vector<const TSkPlacement::TEntry*> TSkPlacement::Untaken() const {
  std::vector<const TEntry*> left;
  for (const TEntry& entry : entries_)
    if (!entry.Taken) left.push_back(&entry);
  return left;
}
