#pragma once
// Command strings: commands separated by "//", each a lower-cased name followed by
// parameters introduced by "*".
#include <QString>
#include <QStringList>
#include <vector>

struct RCommand {
  QString Name;           // lower-cased
  QString Params;         // everything after the first "*", unsplit
  QStringList ParamList;  // the non-empty parameters in order
  QString Rest;           // the unparsed commands after this one's "//"
};

class TSkCommand {
public:
  explicit TSkCommand(const QString& s);
  int Count() const { return static_cast<int>(Items.size()); }
  // Name, then "*" and each parameter; empty when there are no commands.
  QString GetText(int i) const;

  std::vector<RCommand> Items;
};

// Parameter i (from 0); open_file(ext) asks the user for a file each time it is read.
QString CommandParam(const QStringList& paramList, int i);
