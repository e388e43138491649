#pragma once
// The application's integer array, each element with five companion fields.
#include <QString>
#include <vector>

class TArrayInt {
public:
  struct TData {
    int Kind = 0;
    QString Text;  // at most 255 characters
    int Value = 0;
    bool Flag = true;
    int From = 1;
    int To = 0;
  };

  int Count() const { return static_cast<int>(Items.size()); }
  int Add(int v);
  void Clear() { Items.clear(); }
  int ValueOf(int i) const;
  int KindOf(int i) const;
  QString TextOf(int i) const;
  bool FlagOf(int i) const;
  int FromOf(int i) const;
  int ToOf(int i) const;
  void SetKind(int i, int v);
  void SetText(int i, const QString& s);
  void SetFlag(int i, bool b);
  void SetFrom(int i, int v);
  void SetTo(int i, int v);
  int IndexOf(int v) const;
  int Sum() const;
  void Shuffle(int n);
  // These throw ConvertError for a piece that is not a decimal integer.
  int ParseValues(const QString& s, const QString& delim);
  int SetKinds(const QString& s, const QString& delim, int start);
  int SetTexts(const QString& s, const QString& delim, int start);
  int SetFlags(const QString& s, const QString& delim, int start);
  int SetFroms(const QString& s, const QString& delim, int start);
  int SetTos(const QString& s, const QString& delim, int start);

  std::vector<TData> Items;
};
