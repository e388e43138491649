/*
 * Resolves a name to a real file, refuses it when it lies outside the textbook's folder, and then
 * opens it as a document or starts it as a program. File and folder are both brought to canonical
 * form first, so links and ".." are gone before their paths are compared. A program also needs a
 * "yes", looked up in the settings before the question is asked.
 */
#include "resources/RunFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "platform/DiskFiles.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "resources/uPack.h"

namespace {

// Where the programs the pupil let start are remembered.
const QString kAllowedPrograms = QStringLiteral("Software\\Tamiron\\Programs");

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// The real path of the file `name` stands for, links resolved; empty when there is none.
QString realPath(const QString& name) {
  const QString found = platform::findOnDisk(QDir::cleanPath(platform::toQtSeparators(ResolveAppPath(name))));
  return found.isEmpty() ? QString() : QFileInfo(found).canonicalFilePath();
}

QString textbookFolder() {
  return QFileInfo(AppDir()).canonicalFilePath();
}

// The added "/" keeps out a sibling whose name merely begins alike: for the folder /books/a,
// /books/a/x passes and /books/ab/x does not. An empty folder, which canonicalFilePath gives for a
// missing one, holds nothing.
bool liesIn(const QString& path, const QString& folder) {
  return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'), kPathCase);
}

// A settings value name may hold no separators.
QString consentName(const QString& program) {
  return QString::fromLatin1(QCryptographicHash::hash(program.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool pupilAgrees(const QString& program, const QString& shownName, const QString& params) {
  const QString name = consentName(program);
  // The value name is only a hash, so the full path stored as the value must match too. The same
  // program at another path is asked about again.
  if (platform::RegistryKey(kAllowedPrograms, false).readString(name) == program) return true;
  const QString withParams = params.isEmpty() ? QString() : QStringLiteral(" с параметрами «%1»").arg(params);
  const QString question = QStringLiteral(
                               "Учебник просит запустить программу «%1»%2.\r\n"
                               "Запускайте только программы, которым доверяете. Запустить её?\r\n"
                               "После ответа «Да» учебник будет запускать её без вопроса.")
                               .arg(shownName, withParams);
  if (!platform::dialogs().question(question)) return false;
  // Reached only after a "yes"; a refusal is not stored, so the next attempt asks again.
  platform::RegistryKey(kAllowedPrograms, true).writeString(name, program);
  return true;
}

}  // namespace

QString OpenTextbookFile(const QString& name, const QString& params) {
  const QString path = realPath(name);
  if (path.isEmpty()) return QStringLiteral("Нет файла %1 в папке учебника").arg(name);
  const QString folder = textbookFolder();
  if (!liesIn(path, folder))
    return QStringLiteral("Файл %1 лежит вне папки учебника и не открывается").arg(name);
  const QString workDir = QFileInfo(path).absolutePath();
  // The resolved path is tested, so a link is judged by its target and not by its own name.
  if (!platform::isProgramFile(path)) {
    // A failed opening is not reported: the desktop tells what it could not open.
    platform::shell().open(path, params, QStringLiteral("open"), workDir);
    return QString();
  }
  if (pupilAgrees(path, QDir::toNativeSeparators(QDir(folder).relativeFilePath(path)), params))
    platform::shell().start(path, params, workDir);
  return QString();
}
