#include "controls/uHtmlSource.h"

#include "resources/uPack.h"

bool TResourceHtmlSource::exists(const QString& name) {
  return ResourceExists(name);
}

QByteArray TResourceHtmlSource::load(const QString& name) {
  return LoadResourceStream(name)->data();
}

QString TResourceHtmlSource::resolve(const QString& path, const QString& base) {
  return ResolvePath(path, base);
}

QString TResourceHtmlSource::appDir() {
  return AppDir();
}
