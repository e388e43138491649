/*
 * Answers where folders are from two process-wide overrides, falling back on what Qt and the
 * system report. The setters make a given path absolute at once, so a later change of the current
 * folder does not move it, and an empty argument clears the override. programDataFolder() builds
 * on userDataFolder(), so a new home moves both.
 */
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

QString& programFolderOverride() {
  static QString folder;
  return folder;
}

QString& homeOverride() {
  static QString home;
  return home;
}

QString withTrailingSeparator(const QString& folder) {
  QString f = QDir::toNativeSeparators(folder);
  // A root such as "/" already ends in a separator and must not get a second.
  if (!f.endsWith(QDir::separator())) f += QDir::separator();
  return f;
}

}  // namespace

QString programFolder() {
  if (!programFolderOverride().isEmpty()) return programFolderOverride();
  return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder) {
  programFolderOverride() = folder.isEmpty() ? QString() : withTrailingSeparator(QDir(folder).absolutePath());
}

QString programFile() {
  return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QString userDataFolder() {
  if (!homeOverride().isEmpty()) return QDir::toNativeSeparators(homeOverride());
#ifdef Q_OS_WIN
  const QString appData = qEnvironmentVariable("APPDATA");
  if (!appData.isEmpty()) return QDir::toNativeSeparators(appData);
#endif
  return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString programDataFolder() {
  const QString folder = QDir(userDataFolder()).filePath(QStringLiteral("tamiron"));
  // Creates missing parents too; an existing folder is left alone.
  QDir().mkpath(folder);
  return withTrailingSeparator(folder);
}

void setUserHome(const QString& home) {
  homeOverride() = home.isEmpty() ? QString() : QDir(home).absolutePath();
}

QString userHome() {
  return homeOverride();
}

}  // namespace platform
