#pragma once
// The shell seam: opening documents, starting programs, the desktop wallpaper and
// the immediate end of the program. Tests install a recording double.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/ScopedSeam.h"

namespace platform {

class Shell {
public:
  virtual ~Shell() = default;
  // Opens `file` with `verb` ("open", "edit"): a program is started with `params`
  // (split like a command line, never through a command interpreter), a document
  // is opened with its associated program. `workDir` empty means the current folder.
  virtual bool open(const QString& file, const QString& params, const QString& verb,
                    const QString& workDir) = 0;
  // Starts the program `file` (a full path, never looked for along PATH) in `workDir`
  // with `params` split like a command line, never through a command interpreter.
  virtual bool start(const QString& file, const QString& params, const QString& workDir) = 0;
  // Sets the desktop wallpaper to the picture `file`, tiled or not.
  virtual bool setWallpaper(const QString& file, bool tile) = 0;
  // Shows topic `topic` of help file `file`.
  virtual bool showHelp(const QString& file, const QString& topic) = 0;
  // Ends the program at once, without asking any window whether it may close.
  virtual void quitImmediately() = 0;
};

Shell& shell();
std::unique_ptr<Shell> installShell(std::unique_ptr<Shell> s);

// True when the file at `path` is a program rather than a document: marked executable
// (Unix), or of a type that the system runs when it opens it (scripts, Windows
// programs, launchers, Java archives, whatever the name says). Decided by what the file
// is, not by its name alone.
bool isProgramFile(const QString& path);

class QtShell : public Shell {
public:
  bool open(const QString& file, const QString& params, const QString& verb, const QString& workDir) override;
  bool start(const QString& file, const QString& params, const QString& workDir) override;
  bool setWallpaper(const QString& file, bool tile) override;
  bool showHelp(const QString& file, const QString& topic) override;
  void quitImmediately() override;
};

class RecordingShell : public Shell {
public:
  struct Call {
    QString what;  // "open", "start", "wallpaper", "help", "quit"
    QString file;
    QString params;  // open: parameters; wallpaper: "1"/"0" for tile; help: topic
    QString verb;
    QString workDir;
  };
  std::vector<Call> calls;
  bool result = true;

  bool open(const QString& file, const QString& params, const QString& verb, const QString& workDir) override;
  bool start(const QString& file, const QString& params, const QString& workDir) override;
  bool setWallpaper(const QString& file, bool tile) override;
  bool showHelp(const QString& file, const QString& topic) override;
  void quitImmediately() override;
};

using ScopedRecordingShell = ScopedSeam<Shell, RecordingShell, &installShell>;

}  // namespace platform
