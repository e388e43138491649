#pragma once
// In-memory INI files. Sections and keys are found without regard to case; the
// names of the sections, and of each section's keys, are listed in file order.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TMemIniFile {
public:
  TMemIniFile() = default;
  virtual ~TMemIniFile() = default;

  // Replaces the content with these lines: "[section]" headers, "key=value" lines
  // (blanks around the key and the value trimmed), ";" comment lines skipped.
  void SetStrings(const QStringList& lines);

  QStringList ReadSections() const;
  QStringList ReadSection(const QString& section) const;        // key names, file order
  QStringList ReadSectionValues(const QString& section) const;  // "key=value" lines
  QString ReadString(const QString& section, const QString& key, const QString& def = QString()) const;
  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;

private:
  struct Section {
    QString name;
    QStringList keys;
    QStringList values;
  };
  const Section* find(const QString& section) const;
  Section* find(const QString& section);
  std::vector<Section> sections_;
  QHash<QString, size_t> index_;  // lower-cased name -> position in sections_
};

// An INI file read from a resource (pack first, then disk); never written back.
class TPakIniFile : public TMemIniFile {
public:
  explicit TPakIniFile(const QString& name);
};
