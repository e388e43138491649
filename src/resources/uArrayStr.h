#pragma once
// A list of strings joined into one text.
#include <QString>
#include <QStringList>

class TArrayStr {
public:
  int Add(const QString& s);
  QString Get(int i) const;
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }
  // Every element followed by CR LF.
  QString Text() const;

  QStringList Items;
};
