/*
 * Stores pictures on disk, as the wallpaper or as a file, and shows a message when that fails.
 */
#include "controls/PictureFiles.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/Dialogs.h"
#include "resources/SystemUtils.h"

void PictureToWallpaper(const QImage& picture, const QString& fileName) {
  const QString path = WindowsDir() + fileName;
  if (picture.isNull() || !picture.save(path, "BMP")) {
    platform::dialogs().failure(QStringLiteral("Не удалось сделать рисунок обоями рабочего стола"));
    return;
  }
  SetWallpaper(path, false);
}

bool WritePictureFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // QSaveFile replaces the target only at commit, so a failed write leaves an older file as it
  // was; empty `bytes` count as a failure.
  if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
      file.commit())
    return true;
  platform::dialogs().failure(QStringLiteral("Не удалось сохранить рисунок в файл ") + path);
  return false;
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
  // "photo" becomes "photo.jpg", but "v1.2" already has the suffix "2" and stays.
  return QFileInfo(path).suffix().isEmpty() ? path + extension : path;
}
