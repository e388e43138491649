#pragma once
// Finding files named the Windows way on any file system: "\" becomes the native
// separator and, where names are case-sensitive, each path element is matched
// whatever its letter case, so a textbook written on Windows runs unchanged.
#include <QString>

namespace platform {

// The existing file or folder that `name` denotes, with "/" separators; empty when none.
// A relative name is taken against the process's current folder.
QString findOnDisk(const QString& name);
bool fileExistsOnDisk(const QString& name);
// `name` with every "\" turned into "/" (Qt's separator on every system).
QString toQtSeparators(const QString& name);
// True for a name with a drive ("C:...") or, on Unix, one that begins with "/".
bool isAbsoluteName(const QString& name);

}  // namespace platform
