#pragma once
// String values under keys of the current user: the Windows registry on Windows,
// INI files under the user's configuration folder elsewhere. Key paths are written
// the Windows way ("Software\Vor\Brunsalvoxia"), relative to the current user.
#include <QString>
#include <memory>

class QSettings;

namespace platform {

class RegistryKey {
public:
  // Opens `path`; with `create` a missing key is made. isOpen() tells the outcome.
  RegistryKey(const QString& path, bool create);
  ~RegistryKey();
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool isOpen() const;
  bool valueExists(const QString& name) const;
  QString readString(const QString& name) const;  // empty when absent
  void writeString(const QString& name, const QString& value);
  void deleteValue(const QString& name);

  static bool keyExists(const QString& path);
  // Tests keep their values in INI files under `folder`; an empty folder restores
  // the user's own store. The file is `folder`/registry.ini, on Windows too (so that
  // "--home" and tests never touch the real registry). An INI store marks each key
  // it made with a value named "(key)".
  static void setStoreFolder(const QString& folder);

private:
  // The spelling under which `name` is stored, found without regard to case; empty
  // when there is no such value.
  QString storedName(const QString& name) const;

  std::unique_ptr<QSettings> settings_;  // positioned at the key; null when not open
};

}  // namespace platform
