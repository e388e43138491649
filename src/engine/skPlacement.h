#pragma once
// The sections of a description while a build places them: in file order, each
// taken once, and the children of a container found by its name at once, so that
// placing is linear in the number of sections however deep they nest.
#include <QHash>
#include <QString>
#include <vector>

class TSkPlacement {
public:
  struct TEntry {
    QString Name;
    QString Master;
    QString Type;  // lower case
    bool Taken = false;
  };

  void Add(const QString& name, const QString& master, const QString& type);
  void Clear();
  bool IsEmpty() const { return entries_.empty(); }
  std::vector<TEntry>& Entries() { return entries_; }
  // The positions of the entries whose master is `name` (any case), in file order.
  const std::vector<size_t>& ChildrenOf(const QString& name) const;
  // The entries not taken yet, in file order.
  std::vector<const TEntry*> Untaken() const;

private:
  std::vector<TEntry> entries_;
  QHash<QString, std::vector<size_t>> children_;  // lower-cased master -> positions
};
