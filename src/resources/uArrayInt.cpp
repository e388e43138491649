/*
 * Keeps a list of records, each an integer with a kind, a text, a flag and a from-to pair. Add and
 * ParseValues append records, while the list setters only fill in records that are already there,
 * so the values must be loaded first. All list setters share setFromList and differ only in how a
 * piece is stored. Shuffle replaces the contents with a random order of numbers.
 */
#include "resources/uArrayInt.h"

#include "resources/Random.h"
#include "resources/StringUtils.h"

namespace {

constexpr int kMaxTextLength = 255;

// Walks the pieces of `s` onto the elements from `start`; gives the index of the last
// element set, or 0 when nothing was set.
template <class Store>
int setFromList(std::vector<TArrayInt::TData>& items, const QString& s, const QString& delim, int start,
                Store store) {
  QString rest = TrimBlanks(s), piece;
  const int count = static_cast<int>(items.size());
  // Nothing is stored when start lies past the last record or the text is blank.
  if (start > count - 1 || rest.isEmpty()) return 0;
  do {
    SplitHead(rest, delim, piece);
    store(items.at(start), piece);
    // Ends with whichever runs out first: surplus pieces are ignored, and records without a piece
    // keep what they had. Two pieces from start 3 fill records 3 and 4 and return 4. A result of 0
    // can also mean that record 0 alone was set.
    ++start;
  } while (!rest.isEmpty() && start <= count - 1);
  return start - 1;
}

}  // namespace

// Returns the new count, not the index of the added record.
int TArrayInt::Add(int v) {
  TData item;
  item.Value = v;
  Items.push_back(item);
  return Count();
}

// The getters, SetKind and SetText use at(), which throws std::out_of_range for a bad index;
// SetFlag, SetFrom and SetTo ignore one.
int TArrayInt::ValueOf(int i) const {
  return Items.at(i).Value;
}
int TArrayInt::KindOf(int i) const {
  return Items.at(i).Kind;
}
QString TArrayInt::TextOf(int i) const {
  return Items.at(i).Text;
}
bool TArrayInt::FlagOf(int i) const {
  return Items.at(i).Flag;
}
int TArrayInt::FromOf(int i) const {
  return Items.at(i).From;
}
int TArrayInt::ToOf(int i) const {
  return Items.at(i).To;
}

void TArrayInt::SetKind(int i, int v) {
  Items.at(i).Kind = v;
}
void TArrayInt::SetText(int i, const QString& s) {
  Items.at(i).Text = s.left(kMaxTextLength);
}

void TArrayInt::SetFlag(int i, bool b) {
  if (i >= 0 && i < Count()) Items[i].Flag = b;
}

void TArrayInt::SetFrom(int i, int v) {
  if (i >= 0 && i < Count()) Items[i].From = v;
}

void TArrayInt::SetTo(int i, int v) {
  if (i >= 0 && i < Count()) Items[i].To = v;
}

int TArrayInt::IndexOf(int v) const {
  for (int i = 0; i < Count(); ++i)
    if (Items[i].Value == v) return i;
  return -1;
}

int TArrayInt::Sum() const {
  int sum = 0;
  for (const TData& item : Items) sum += item.Value;
  return sum;
}

// Leaves each of 0 .. n-1 in the list once; an n below 1 leaves the list untouched. Randomize
// reseeds the program-wide generator, so a seed set earlier with RandSeed does not fix the order.
void TArrayInt::Shuffle(int n) {
  if (n <= 0) return;
  Randomize();
  Clear();
  // Draws until every number is in; `drawn` answers IndexOf(v) >= 0 without a scan.
  std::vector<bool> drawn(n, false);
  while (Count() < n) {
    const int v = Random(n);
    // A number already in is drawn again. Random(n) stays below n, so it is a valid index into
    // drawn.
    if (drawn[v]) continue;
    drawn[v] = true;
    Add(v);
  }
}

// "3,5," adds 3 and 5, since a final delimiter leaves nothing to read. An empty piece in the
// middle, as in "3,,5", makes StrToInt throw, and the 3 added before it stays.
int TArrayInt::ParseValues(const QString& s, const QString& delim) {
  QString rest = TrimBlanks(s), piece;
  int added = 0;
  while (!rest.isEmpty()) {
    SplitHead(rest, delim, piece);
    Add(StrToInt(piece));
    ++added;
  }
  return added;
}

int TArrayInt::SetKinds(const QString& s, const QString& delim, int start) {
  return setFromList(Items, s, delim, start, [](TData& d, const QString& p) { d.Kind = StrToInt(p); });
}

int TArrayInt::SetTexts(const QString& s, const QString& delim, int start) {
  return setFromList(Items, s, delim, start,
                     [](TData& d, const QString& p) { d.Text = p.left(kMaxTextLength); });
}

// Only 1 sets the flag; other integers clear it, and text that is no integer throws ConvertError.
int TArrayInt::SetFlags(const QString& s, const QString& delim, int start) {
  return setFromList(Items, s, delim, start, [](TData& d, const QString& p) { d.Flag = StrToInt(p) == 1; });
}

int TArrayInt::SetFroms(const QString& s, const QString& delim, int start) {
  return setFromList(Items, s, delim, start, [](TData& d, const QString& p) { d.From = StrToInt(p); });
}

int TArrayInt::SetTos(const QString& s, const QString& delim, int start) {
  return setFromList(Items, s, delim, start, [](TData& d, const QString& p) { d.To = StrToInt(p); });
}
