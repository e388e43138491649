#include "search/ExcludedPages.h"

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

#include "platform/TextCodec.h"
#include "resources/Containment.h"
#include "resources/StringUtils.h"
#include "resources/uPack.h"

namespace search {

namespace {

const QString kOptionsFile = QStringLiteral("options.txt");
const QString kJournalTemplate = QStringLiteral("content\\Journal.htm");
const char* const kTestFrames[] = {"header.htm", "footer.htm"};
// The attributes of LISTDATA that name the templates of a question file.
const char* const kTemplateAttributes[] = {"title", "template", "rep_title", "rep_body"};

// Read without the store's not-found message: the shell has reported a missing
// file when it read it for itself.
QByteArray resourceBytes(const QString& name) {
  QByteArray bytes;
  if (ResourceExists(name)) LoadResource(name, bytes);
  return bytes;
}

// The template names of a question file's LISTDATA element.
QStringList templatesOf(const QString& questionFile) {
  QXmlStreamReader xml(platform::decodeXmlText(resourceBytes(questionFile)));
  while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
  }
  QStringList names;
  if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("LISTDATA"))
    return names;
  for (const char* attribute : kTemplateAttributes) {
    const QString value = xml.attributes().value(QLatin1String(attribute)).toString();
    if (!value.isEmpty()) names << value;
  }
  return names;
}

QString folderKey(const QString& folder) {
  QString key = PageKey(folder);
  if (!key.isEmpty() && !key.endsWith(QLatin1Char('\\'))) key += QLatin1Char('\\');
  return key;
}

}  // namespace

QString PageKey(const QString& name) {
  // A name that climbs out of the textbook keeps its steps: it names no page of it.
  QString key = ContainedName(name).value_or(name).toLower();
  return key.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

bool ExcludedPages::covers(const QString& key) const {
  return (!testFolder.isEmpty() && key.startsWith(testFolder)) || names.contains(key);
}

ExcludedPages ReadExcludedPages() {
  ExcludedPages excluded;
  excluded.names.insert(PageKey(kJournalTemplate));
  const QStringList options = SplitLines(platform::decodeText(resourceBytes(kOptionsFile)));
  const QString testFolder = ValueOfName(options, QStringLiteral("dir_test"));
  excluded.testFolder = folderKey(testFolder);
  for (const char* frame : kTestFrames) excluded.names.insert(PageKey(testFolder + QLatin1String(frame)));
  const QStringList questionFiles = ValueOfName(options, QStringLiteral("file_test")).split(QLatin1Char(';'));
  for (const QString& file : questionFiles) {
    const QString name = TrimBlanks(file);
    if (name.isEmpty()) continue;
    excluded.names.insert(PageKey(name));
    for (const QString& templateName : templatesOf(name))
      excluded.names.insert(PageKey(testFolder + templateName));
  }
  return excluded;
}

}  // namespace search
