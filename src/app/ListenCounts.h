#pragma once
// How many more times each sound may be heard in this run of the program.
#include <QHash>
#include <QString>

class TListenCounts {
public:
  static constexpr int kAllowance = 2;

  // The listens left for `file`; a sound not heard yet gets the full allowance.
  int ListensLeft(const QString& file);
  void Store(const QString& file, int listensLeft);

private:
  // Names are trimmed and compared without regard to case, so Sound1.WAV and
  // sound1.wav share one allowance.
  static QString Key(const QString& file);
  QHash<QString, int> counts_;
};
