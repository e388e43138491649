#pragma once
// Command strings: commands separated by "//", each a lower-cased name followed by
// parameters introduced by "*".
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

struct RCommand {
  QString Name;           // lower-cased
  QString Params;         // everything after the first "*", unsplit
  QStringList ParamList;  // the non-empty parameters in order
  // The unparsed commands after this one's "//": a view into the parsed string, valid
  // while its TSkCommand lives (a copy per command would grow with the square of the length).
  QStringView Rest;
};

class TSkCommand {
public:
  explicit TSkCommand(const QString& s);
  TSkCommand(const TSkCommand&) = delete;
  TSkCommand& operator=(const TSkCommand&) = delete;

  int Count() const { return static_cast<int>(Items.size()); }
  // Name, then "*" and each parameter; empty when there are no commands.
  QString GetText(int i) const;

  std::vector<RCommand> Items;

private:
  const QString text_;  // what the Rest views point into
};

// Parameter i (from 0); open_file(ext) asks the user for a file each time it is read.
QString CommandParam(const QStringList& paramList, int i);
