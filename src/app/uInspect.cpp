/*
 * Builds the window of one description, runs the given commands in it in order and prints the
 * resulting state as JSON. Host actions are collected in a list for the dump instead of being
 * performed.
 */
#include "app/uInspect.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "app/uObjectDump.h"
#include "controls/uFORM.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "resources/uPack.h"

std::optional<TInspectOptions> ParseInspectOptions(const QStringList& args, QString& error) {
  TInspectOptions options;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // Each --run appends an entry and fills it, so the commands keep their order; a repeated --dir
    // replaces the earlier one.
    if (arg == QLatin1String("--dir") || arg == QLatin1String("--run")) {
      if (i + 1 >= args.size()) {
        error = arg + QStringLiteral(" needs a value");
        return std::nullopt;
      }
      (arg == QLatin1String("--dir") ? options.Dir : (options.Runs.append(QString()), options.Runs.last())) =
          args[++i];
      continue;
    }
    if (!options.Description.isEmpty() || arg.startsWith(QLatin1String("--"))) {
      error = QStringLiteral("unexpected argument ") + arg;
      return std::nullopt;
    }
    options.Description = arg;
  }
  if (options.Description.isEmpty()) {
    error = QStringLiteral("no description named");
    return std::nullopt;
  }
  return options;
}

int RunInspect(const TInspectOptions& options) {
  // Comes before the pack is opened, since interface.dat is looked for in the textbook's folder.
  if (!options.Dir.isEmpty()) platform::setProgramFolder(options.Dir);
  OpenPack(AppDir() + QStringLiteral("interface.dat"));
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  // A modal window that a command opens is closed at once.
  const TSkScopedModalRunner closeModals([](TSkForm& form) { form.close(); });
  // Declared outside the block so that it outlives the engine, whose handler holds a reference to
  // it.
  QStringList host;
  {
    // The block ends before ClosePack: the engine is destroyed first, then the form it points to,
    // while the pack is still open.
    TfrmFORM form(nullptr);
    TSkStract engine(&form, options.Description);
    engine.Build();
    engine.OnHostAction = [&host](void*, RHelpAction& action) { host << action.Command; };
    form.show();
    QApplication::processEvents();
    // Events are processed after each command, so that its posted events are handled before the
    // next command or the dump.
    for (const QString& run : options.Runs) {
      engine.DoCommand(run);
      QApplication::processEvents();
    }
    const QByteArray json = DumpInspection(engine, *dialogs, host).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    std::fflush(stdout);
    // The dump is the inspection's result; what closing writes back is not wanted.
    engine.Discard();
  }
  ClosePack();
  return 0;
}
