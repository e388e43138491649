/*
 * Parses INI lines into a vector of sections, plus a hash from lower-cased section name to
 * position in that vector. SetStrings rebuilds both together, since a stale position would pick
 * the wrong section. Lookups in one section go through find and then scan its parallel key and
 * value lists from the front, so the first of duplicate keys wins.
 */
#include "resources/uIniFiles.h"

#include "resources/StringUtils.h"
#include "resources/uPack.h"

namespace {

bool sameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isSectionHeader(const QString& line) {
  return line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

}  // namespace

void TMemIniFile::SetStrings(const QStringList& lines) {
  sections_.clear();
  index_.clear();
  Section* current = nullptr;
  for (const QString& raw : lines) {
    const QString line = TrimBlanks(raw);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (isSectionHeader(line)) {
      const QString name = TrimBlanks(line.mid(1, line.size() - 2));
      // A section written twice gathers the keys of both.
      current = find(name);
      if (!current) {
        // Taken before the append, size() is the new section's position. The append may move the
        // vector's elements, so current must be set from its result.
        index_.insert(name.toLower(), sections_.size());
        current = &sections_.emplace_back(Section{name, {}, {}});
      }
      continue;
    }
    // The first "=" splits the line: "a=b=c" gives key "a" and value "b=c". Lines ahead of any
    // header, or without "=", are dropped.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (!current || eq < 0) continue;
    // Both lists grow together, so one index serves a key and its value.
    current->keys << TrimBlanks(line.left(eq));
    current->values << TrimBlanks(line.mid(eq + 1));
  }
}

const TMemIniFile::Section* TMemIniFile::find(const QString& section) const {
  const auto at = index_.constFind(section.toLower());
  return at == index_.constEnd() ? nullptr : &sections_[*at];
}

TMemIniFile::Section* TMemIniFile::find(const QString& section) {
  // The cast is sound because this overload runs only on a non-const object.
  return const_cast<Section*>(std::as_const(*this).find(section));
}

QStringList TMemIniFile::ReadSections() const {
  QStringList names;
  for (const Section& s : sections_) names << s.name;
  return names;
}

QStringList TMemIniFile::ReadSection(const QString& section) const {
  const Section* s = find(section);
  return s ? s->keys : QStringList();
}

QStringList TMemIniFile::ReadSectionValues(const QString& section) const {
  QStringList lines;
  const Section* s = find(section);
  if (!s) return lines;
  // Rebuilt from the trimmed parts: "a = 1" comes back as "a=1".
  for (qsizetype i = 0; i < s->keys.size(); ++i) lines << s->keys.at(i) + QLatin1Char('=') + s->values.at(i);
  return lines;
}

QString TMemIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
  const Section* s = find(section);
  if (!s) return def;
  for (qsizetype i = 0; i < s->keys.size(); ++i)
    if (sameName(s->keys.at(i), key)) return s->values.at(i);
  return def;
}

bool TMemIniFile::SectionExists(const QString& section) const {
  return find(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const {
  const Section* s = find(section);
  return s && std::any_of(s->keys.begin(), s->keys.end(), [&](const QString& k) { return sameName(k, key); });
}

TPakIniFile::TPakIniFile(const QString& name) {
  SetStrings(LoadResourceList(name));
}
