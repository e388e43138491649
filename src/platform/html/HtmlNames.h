#pragma once
// Taking apart the Windows-style names that pages and links use.
#include <QString>

namespace platform::html {

struct FileAndAnchor {
  QString file;
  QString anchor;  // empty when the name has no "#"
};

// Splits at the first "#".
FileAndAnchor splitAnchor(const QString& name);
// The folder part with its trailing separator ("\" or "/"); empty for a bare name.
QString folderOf(const QString& name);
// The part after the last separator.
QString bareFileName(const QString& name);
// The lower-cased extension of the file part, with its dot (".htm"); empty when none.
QString extensionOf(const QString& name);
bool isPageExtension(const QString& extension);
bool isPictureExtension(const QString& extension);

}  // namespace platform::html
