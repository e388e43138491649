#pragma once
// Runs a program the way a hostile input must be survivable: within a wall-clock time
// and a memory limit, telling whether it ended by itself, and how.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace testing_support {

struct TBounds {
  int seconds = 60;
  // The memory of the program: in a build with AddressSanitizer, whose shadow memory
  // takes terabytes of address space, its resident memory; otherwise its address
  // space, with room for what is mapped but never used.
  int megabytes = 2048;
};

struct TBoundedRun {
  bool inTime = false;   // it ended within the time; it was killed otherwise
  bool crashed = false;  // a signal, a sanitizer's report, or memory beyond the limit
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
  // What a failed check prints: how the run ended and its error output.
  std::string Describe() const;
};

// Runs `program` in `workingFolder` (by default the tests' own) with `environment`.
TBoundedRun RunBounded(const QString& program, const QStringList& args, const TBounds& bounds = {},
                       const QString& workingFolder = QString(),
                       QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

}  // namespace testing_support
