#pragma once
// The program's global folders for the life of a scope: the textbook's folder and,
// when given, the user's home and the settings store. At the end all three go back
// to the platform's own, whatever the scope set meanwhile.
#include <QString>

#include "platform/Environment.h"
#include "platform/Registry.h"

namespace testing_support {

class ScopedProgramFolders {
public:
  explicit ScopedProgramFolders(const QString& textbook, const QString& home = QString(),
                                const QString& settings = QString()) {
    platform::setProgramFolder(textbook);
    if (!home.isEmpty()) platform::setUserHome(home);
    if (!settings.isEmpty()) platform::RegistryKey::setStoreFolder(settings);
  }
  ~ScopedProgramFolders() {
    platform::setProgramFolder(QString());
    platform::setUserHome(QString());
    platform::RegistryKey::setStoreFolder(QString());
  }
  ScopedProgramFolders(const ScopedProgramFolders&) = delete;
  ScopedProgramFolders& operator=(const ScopedProgramFolders&) = delete;
};

}  // namespace testing_support
