#include "controls/skSkin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

#include "platform/Environment.h"
#include "platform/html/HtmlNames.h"
#include "resources/Containment.h"
#include "resources/uPack.h"

// Resources compiled into a static library must be registered by hand.
static void initFormResources() {
  Q_INIT_RESOURCE(skForm);
}

namespace {

// The folder part of a resource name, with its trailing "\", relative to the program folder.
QString resourceFolderOf(const QString& themeFile) {
  QString relative = StripBaseDir(themeFile, AppDir());
  relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return relative.left(relative.lastIndexOf(QLatin1Char('\\')) + 1);
}

QString windowsSeparators(QString name) {
  return name.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Writes the resource into the cache folder unless the same bytes are there; gives its
// path, or nothing for a name that would leave the cache.
QString cachedCopy(const QString& resource) {
  const std::optional<QString> target =
      PathInside(platform::programDataFolder() + QStringLiteral("skin"), resource.toLower());
  if (!target) return QString();
  const QString& path = *target;
  QByteArray bytes;
  LoadResource(windowsSeparators(resource), bytes);
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return path;
  existing.close();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return QString();
  return path;
}

// The url that Qt can load for a picture named in the theme: a copy in the cache, the
// program's own compiled-in picture, or nothing, so that Qt never reads a file of the
// theme's choosing itself.
QString reachableUrl(const QString& name, const QString& folder) {
  if (name.startsWith(QLatin1Char(':'))) return name;
  const std::optional<QString> resource = ContainedName(folder + name);
  if (!resource || !ResourceExists(windowsSeparators(*resource))) return QString();
  return QDir::fromNativeSeparators(cachedCopy(*resource));
}

}  // namespace

QString DefaultFrameLook() {
  initFormResources();
  QFile file(QStringLiteral(":/skin/frame.qss"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

QString LoadThemeSheet(const QString& themeFile) {
  if (!ResourceExists(themeFile)) return QString();
  QString sheet = LoadResourceText(themeFile);
  static const QRegularExpression url(QStringLiteral(R"(url\(\s*(['"]?)([^'")]+)\1\s*\))"));
  const QString folder = resourceFolderOf(themeFile);
  QString result;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& m : url.globalMatch(sheet)) {
    result += sheet.mid(done, m.capturedStart() - done);
    result +=
        QStringLiteral("url(\"") + reachableUrl(m.captured(2).trimmed(), folder) + QStringLiteral("\")");
    done = m.capturedEnd();
  }
  return result + sheet.mid(done);
}

TSkThemeLink::TSkThemeLink(const QString& themeFile)
    : themeFile_(themeFile), styleSheet_(LoadThemeSheet(themeFile)) {}

void TSkThemeLink::Apply(QWidget& control) const {
  control.setStyleSheet(styleSheet_);
}

void TSkTheme::SetThemeLink(const TSkThemeLink& link) {
  themeFile_ = link.ThemeFile();
  if (form_) form_->setStyleSheet(DefaultFrameLook() + QLatin1Char('\n') + link.StyleSheet());
}

bool TSkSkin::AddTheme(const QString& path) {
  if (path.isEmpty()) return false;
  const QString name = platform::html::bareFileName(path);
  for (const AExEngine& theme : Themes)
    if (theme.ThemeName.compare(name, Qt::CaseInsensitive) == 0) return false;
  Themes.push_back({name, std::make_unique<TSkThemeLink>(path)});
  return true;
}

TSkThemeLink* TSkSkin::FindTheme(const QString& name) const {
  const QString file = platform::html::bareFileName(name);
  for (const AExEngine& theme : Themes)
    if (theme.ThemeName.compare(file, Qt::CaseInsensitive) == 0) return theme.Link.get();
  return nullptr;
}
