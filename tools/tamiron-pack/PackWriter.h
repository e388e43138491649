#pragma once
// Writes the pack archive: header, contents, then the directory at the end.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct PackFile {
  QString path;     // the file on disk
  QByteArray name;  // the stored name: lower case, "\" between folders, CP1251
  bool scrambled = false;
};

// Every file under `folder` (the file `exclude` left out) with its stored name;
// scrambled when its relative name matches one of `scrambleGlobs` ("*" and "?",
// letter case ignored). Sets `error` and gives nothing for a name the archive
// cannot hold.
std::vector<PackFile> collectFiles(const QString& folder, const QStringList& scrambleGlobs,
                                   const QString& exclude, QString& error);

// Writes the archive to `outFile`; an empty result means success, otherwise the reason.
QString writeArchive(const std::vector<PackFile>& files, const QString& outFile);
