#pragma once
// The commands of tamiron-pack; each takes the arguments after its name and the
// tool's message sink, and gives the exit code.
#include <QStringList>

#include "StderrDialogs.h"

enum ExitCode { kOk = 0, kFailed = 1, kNotAnArchive = 2, kUsage = 3 };

// build FOLDER OUT.dat [--scramble GLOB]...
int buildCommand(const QStringList& args, const StderrDialogs& messages);
// list FILE.dat
int listCommand(const QStringList& args, const StderrDialogs& messages);
// cat FILE.dat NAME
int catCommand(const QStringList& args, const StderrDialogs& messages);
// index FOLDER [--out DIR]
int indexCommand(const QStringList& args, const StderrDialogs& messages);
