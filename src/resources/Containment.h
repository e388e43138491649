#pragma once
// A textbook is untrusted input: no name it gives may lead outside its own folder
// when the shell reads, nor outside the folder the shell writes it under.
#include <QString>
#include <optional>

// `name` as a relative path that stays below whatever folder it is put under: "/"
// between its parts, "." parts dropped, each ".." folded into the part before it.
// None when it would climb above that folder, or has a drive, a Unix root or a ":"
// anywhere; "\" and "/" count alike. An empty name (the folder itself) stays empty.
std::optional<QString> ContainedName(const QString& name);

// `folder`, a "/", then the contained form of `name`: the one way a file that the
// textbook names is placed among the shell's own files. None when the name would leave
// the folder.
std::optional<QString> PathInside(const QString& folder, const QString& name);

// A file the pupil chose in the open-file dialog: reading it is the pupil's say, so it
// may be read wherever it lies. Empty names are passed over.
void AllowChosenFile(const QString& path);

// Whether a file found on disk may be read for the textbook: with its links resolved,
// it lies inside the textbook's folder, the archive's folder or the shell's own data
// folder, or it is a file the pupil chose.
bool MayReadFromDisk(const QString& path);

// The file on disk that `name` denotes, whatever its letter case, when it may be
// read; empty when there is none or it lies outside.
QString ReadableDiskFile(const QString& name);
