// Feeds arbitrary bytes to the archive reader as interface.dat: open, look up and
// load every directory name and a few others, close.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/uIniFiles.h"
#include "resources/uPack.h"

namespace {

// A textbook folder that holds nothing but the archive, and messages kept silent.
struct Harness {
  Harness() {
    platform::setProgramFolder(folder.path());
    auto recording = std::make_unique<platform::RecordingDialogs>();
    dialogs = recording.get();
    platform::installDialogs(std::move(recording));
  }
  QTemporaryDir folder;
  QString archive = folder.filePath(QStringLiteral("interface.dat"));
  platform::RecordingDialogs* dialogs = nullptr;
};

void writeArchive(const QString& path, const uint8_t* data, size_t size) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

// Names the pack holds are read from it; other names are only looked up and
// resolved, so that the disk outside the textbook folder is never read.
void exerciseName(const QString& name) {
  const int index = FindPackEntry(name);
  ResolvePath(name, DatPack.BaseDir);
  StripBaseDir(name, DatPack.BaseDir);
  if (index < 0) return;
  QByteArray bytes;
  ReadPackEntry(index, bytes);
  LoadResource(name, bytes);
  LoadResourceText(name, QStringLiteral("x"));
  ResourceExists(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  writeArchive(harness.archive, data, size);
  if (OpenPack(harness.archive)) {
    const std::vector<TData> entries = *DatPack.Entries;
    for (const TData& entry : entries) exerciseName(platform::decodeCp1251(entry.Name));
    for (const QString& other : {QStringLiteral("options.txt"), QStringLiteral("Struct_Main.TXT"),
                                 QStringLiteral("content\\missing.htm"), QString()}) {
      QByteArray bytes;
      LoadResource(other, bytes);
      LoadResource(AppDir() + other, bytes);
      TPakIniFile ini(other);
    }
  }
  ClosePack();
  harness.dialogs->shown.clear();
  return 0;
}
