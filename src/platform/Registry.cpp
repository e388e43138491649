/*
 * Keeps string values under keys of the current user through QSettings, opened on the native
 * registry on Windows, or on a single INI file elsewhere and whenever a store folder is set. The
 * constructor splits the path into key names and opens or creates that group; later reads, writes
 * and deletes first look up the stored spelling of the value name, so case does not matter. The
 * folder override is shared by the whole process and consulted at opening, so it must be set
 * before the keys it should affect. A key that did not open reads as empty and ignores writes and
 * deletes.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

namespace {

// Being local to the function, the string is constructed on first use, whatever the order in which
// static objects are initialized.
QString& storeFolderOverride() {
  static QString folder;
  return folder;
}

// "\Software\Vor\Brunsalvoxia" → its key names. QSettings takes "/" for a separator
// too, so it cannot be part of a key name here.
QStringList keyNames(const QString& path) {
  // Leading, trailing and doubled separators vanish: "\Software/Vor\" gives "Software" and "Vor",
  // and an empty path gives no names.
  QString names = path;
  names.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return names.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString findIgnoringCase(const QStringList& names, const QString& name) {
  for (const QString& candidate : names)
    if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
  return QString();
}

// A key that was created holds this value, since an INI file keeps no empty groups.
const QString kCreatedMark = QStringLiteral("(key)");

QString iniFile() {
  const QString& folder = storeFolderOverride();
  if (!folder.isEmpty()) return QDir(folder).filePath(QStringLiteral("registry.ini"));
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("tamiron/registry.ini"));
}

// The stored spelling of the leading key names of `names` that exist, each matched
// without regard to case as the registry does.
QStringList storedNames(QSettings& store, const QStringList& names) {
  QStringList stored;
  for (const QString& name : names) {
    // Groups nest, so each pass enters the whole prefix found so far and leaves it again before
    // the next; the first pass lists the root. The walk stops at the first missing name.
    store.beginGroup(stored.join(QLatin1Char('/')));
    const QString found = findIgnoringCase(store.childGroups(), name);
    store.endGroup();
    if (found.isEmpty()) break;
    stored << found;
  }
  return stored;
}

std::unique_ptr<QSettings> openIniKey(const QStringList& names, bool create) {
  auto store = std::make_unique<QSettings>(iniFile(), QSettings::IniFormat);
  QStringList stored = storedNames(*store, names);
  const bool exists = stored.size() == names.size();
  if (!exists && !create) return nullptr;
  // Existing parents keep their stored spelling and only the missing tail is taken as given:
  // "software\vor" with "Software" stored opens "Software/vor".
  stored << names.mid(stored.size());
  store->beginGroup(stored.join(QLatin1Char('/')));
  if (!exists) {
    store->setValue(kCreatedMark, QString());
    store->sync();
  }
  return store;
}

#ifdef Q_OS_WIN
bool openNativeKey(const QStringList& names, bool create) {
  const std::wstring subKey = names.join(QLatin1Char('\\')).toStdWString();
  HKEY key = nullptr;
  // The create call also opens a key that already exists. The handle only proves the outcome and
  // is closed again, as QSettings opens the key itself.
  const LONG result = create ? RegCreateKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_READ,
                                               nullptr, &key, nullptr)
                             : RegOpenKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, &key);
  if (result != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}
#endif

// The registry itself on Windows, unless a store folder was chosen; an INI file elsewhere.
std::unique_ptr<QSettings> openKey(const QString& path, bool create) {
  const QStringList names = keyNames(path);
#ifdef Q_OS_WIN
  if (storeFolderOverride().isEmpty()) {
    if (!openNativeKey(names, create)) return nullptr;
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + names.join(QLatin1Char('\\')),
                                       QSettings::NativeFormat);
  }
#endif
  return openIniKey(names, create);
}

}  // namespace

RegistryKey::RegistryKey(const QString& path, bool create) : settings_(openKey(path, create)) {}

RegistryKey::~RegistryKey() = default;

bool RegistryKey::isOpen() const {
  return settings_ != nullptr;
}

bool RegistryKey::valueExists(const QString& name) const {
  return !storedName(name).isEmpty();
}

QString RegistryKey::readString(const QString& name) const {
  const QString stored = storedName(name);
  return stored.isEmpty() ? QString() : settings_->value(stored).toString();
}

void RegistryKey::writeString(const QString& name, const QString& value) {
  if (!settings_) return;
  const QString stored = storedName(name);
  // Reusing the stored spelling keeps "PATH" from becoming a second entry beside "Path" in an INI
  // file.
  settings_->setValue(stored.isEmpty() ? name : stored, value);
  settings_->sync();
}

void RegistryKey::deleteValue(const QString& name) {
  const QString stored = storedName(name);
  // Covers a key that is not open as well, and keeps an empty name from remove(), which would
  // clear the whole group.
  if (stored.isEmpty()) return;
  settings_->remove(stored);
  settings_->sync();
}

bool RegistryKey::keyExists(const QString& path) {
  return RegistryKey(path, false).isOpen();
}

void RegistryKey::setStoreFolder(const QString& folder) {
  storeFolderOverride() = folder;
}

QString RegistryKey::storedName(const QString& name) const {
  if (!settings_ || name.isEmpty()) return QString();
  return findIgnoringCase(settings_->childKeys(), name);
}

}  // namespace platform
