/*
 * Cuts names into file, anchor, folder and extension by string search alone, without looking at
 * the disk.
 */
#include "platform/html/HtmlNames.h"

#include <QStringList>

namespace platform::html {

namespace {

qsizetype lastSeparator(const QString& name) {
  // Without a separator this is -1, and the callers' + 1 makes it 0: the folder is empty and the
  // file is the whole name.
  return std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
}

}  // namespace

FileAndAnchor splitAnchor(const QString& name) {
  const qsizetype hash = name.indexOf(QLatin1Char('#'));
  if (hash < 0) return {name, QString()};
  return {name.left(hash), name.mid(hash + 1)};
}

QString folderOf(const QString& name) {
  return name.left(lastSeparator(name) + 1);
}

QString bareFileName(const QString& name) {
  return name.mid(lastSeparator(name) + 1);
}

QString extensionOf(const QString& name) {
  // The anchor and folder go first, so their dots don't count: "v1.2\a.HTM#x.y" gives ".htm".
  const QString file = bareFileName(splitAnchor(name).file);
  const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : file.mid(dot).toLower();
}

bool isPageExtension(const QString& extension) {
  return extension == QLatin1String(".htm") || extension == QLatin1String(".html");
}

bool isPictureExtension(const QString& extension) {
  // Expects the form extensionOf() returns; ".JPG" would not match.
  static const QStringList pictures = {QStringLiteral(".bmp"), QStringLiteral(".gif"), QStringLiteral(".jpg"),
                                       QStringLiteral(".jpeg"), QStringLiteral(".png")};
  return pictures.contains(extension);
}

}  // namespace platform::html
