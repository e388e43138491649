/*
 * Tells by the drive of the program's folder whether authors' tools may open, and separately reads
 * a tool's name from the registry, empty without the key.
 */
#include "resources/AuthorTools.h"

#include "platform/Registry.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

constexpr int kCdRomDrive = 1;
const QString kAuthorKey = QStringLiteral("Software\\Vor\\Brunsalvoxia");

}  // namespace

bool AuthorToolsAllowed() {
  return DriveKind(AppDir()) != kCdRomDrive;
}

QString AuthorTool(const QString& name) {
  const platform::RegistryKey key(kAuthorKey, false);
  return key.isOpen() ? key.readString(name) : QString();
}
