#pragma once
// What the fuzz targets share: one offscreen application, a scratch textbook folder
// and user home, and every seam recording, so that nothing is shown, started, printed
// or written outside the scratch folders whatever the input asks for.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "controls/skForm.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "support/ScopedProgramFolders.h"

namespace fuzz {

// The application every target runs in, made at the first call.
QApplication& Application();

class Harness {
public:
  // The textbook folder starts with the files of `seedTextbook` (a folder of the
  // sources), or empty.
  explicit Harness(const QString& seedTextbook = QString());

  QString Book() const { return book_.path() + QLatin1Char('/'); }
  // Writes `bytes` to a file of the textbook folder ("/" between folders).
  void Write(const QString& relative, const QByteArray& bytes) const;
  // What the last input left recorded, dropped so memory stays flat across runs.
  void Forget();

private:
  QApplication& app_;  // first: the seams below need it
  QTemporaryDir book_, home_;
  testing_support::ScopedProgramFolders folders_{book_.path(), home_.path(), home_.path()};
  platform::ScopedRecordingDialogs dialogs_;
  platform::ScopedRecordingShell shell_;
  platform::ScopedRecordingPrinter printer_;
  TSkScopedModalRunner closeModals_;
};

inline QByteArray Bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace fuzz
