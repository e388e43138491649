#include "controls/ResourceHtmlSource.h"

#include "platform/DiskFiles.h"
#include "resources/uPack.h"

namespace {

QString windowsSeparators(QString name) {
  return name.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

}  // namespace

bool TResourceHtmlSource::exists(const QString& name) {
  return ResourceExists(name);
}

QByteArray TResourceHtmlSource::load(const QString& name) {
  return LoadResourceStream(name)->data();
}

// Names under the program's folder keep the resources' own form, "\\" between folders
// ("../" steps out of the page's folder leave "/" behind), so the pack finds them.
QString TResourceHtmlSource::resolve(const QString& path, const QString& base) {
  const QString resolved = ResolvePath(path, base);
  const QString folder = AppDir();
  const QString relative = StripBaseDir(resolved, folder);
  if (relative.size() < resolved.size()) return folder + windowsSeparators(relative);
  return platform::isAbsoluteName(resolved) ? resolved : windowsSeparators(resolved);
}

QString TResourceHtmlSource::appDir() {
  return AppDir();
}
