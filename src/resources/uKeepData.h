#pragma once
// A list of name=value lines, read by name: the options file.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TKeepData {
public:
  void SetLines(const QStringList& lines);
  void LoadFromStream(const QByteArray& bytes);  // text as the resource store decodes it
  // Names compared without regard to case; the first line of a name wins.
  QString GetString(const QString& name) const;
  int GetInt(const QString& name) const;  // 0 when absent or not a number

  QStringList Lines;
};
