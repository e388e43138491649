// Feeds arbitrary bytes to the archive reader as interface.dat: open, look up, load
// and read as INI every directory name and the names the shell reads first, close.
#include <QDir>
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
// The folder is the working one too, so that relative look-ups stay in it.
struct Harness {
  Harness() {
    platform::setProgramFolder(folder.path());
    QDir::setCurrent(folder.path());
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
  const TPakIniFile ini(name);
  for (const QString& section : ini.ReadSections()) (void)ini.ReadSectionValues(section);
}

// The names the shell reads at start, when the archive holds them, through the
// archive's folder as the shell names them; a name the archive lacks would only be
// looked for on disk, the same for every input.
void exerciseStartNames() {
  for (const QString& name : {QStringLiteral("options.txt"), QStringLiteral("Struct_Main.TXT")}) {
    if (FindPackEntry(name) < 0) continue;
    QByteArray bytes;
    LoadResource(AppDir() + name, bytes);
    const TPakIniFile ini(name);
    (void)ini.ReadString(QStringLiteral("main"), QStringLiteral("type"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  writeArchive(harness.archive, data, size);
  if (OpenPack(harness.archive)) {
    const std::vector<TData> entries = *DatPack.Entries;
    for (const TData& entry : entries) exerciseName(platform::decodeCp1251(entry.Name));
    exerciseStartNames();
  }
  ClosePack();
  harness.dialogs->shown.clear();
  return 0;
}
