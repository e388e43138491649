#include "app/InspectMode.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ObjectDump.h"
#include "app/Startup.h"
#include "controls/uFORM.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "resources/uPack.h"
#include "types/ProgramTypes.h"

std::optional<TInspectOptions> ParseInspectOptions(const QStringList& args, QString& error) {
  TInspectOptions options;
  const std::optional<QStringList> plain =
      ReadArguments(args,
                    {{QStringLiteral("--dir"), [&](const QString& v) { options.Dir = v; }},
                     {QStringLiteral("--run"), [&](const QString& v) { options.Runs << v; }}},
                    error);
  if (!plain) return std::nullopt;
  if (plain->isEmpty()) {
    error = QStringLiteral("no description named");
    return std::nullopt;
  }
  if (plain->size() > 1) {
    error = QStringLiteral("unexpected argument ") + plain->at(1);
    return std::nullopt;
  }
  options.Description = plain->first();
  return options;
}

int RunInspect(const TInspectOptions& options) {
  // Nobody is there to answer a box, from the first one on: the archive's own included.
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  // Descriptions are read in the textbook's folder, as the shell reads them.
  const QDir caller = QDir::current();
  QString error;
  if (!EnterTextbookFolder(options.Dir, error)) {
    PrintError(error);
    return 2;
  }
  OpenPack(AppDir() + QStringLiteral("interface.dat"));
  // A modal window that a command opens is closed at once.
  const TSkScopedModalRunner closeModals([](TSkForm& form) { form.close(); });
  QStringList host;
  {
    TfrmFORM form(nullptr);
    TSkStract engine(&form, options.Description, ProgramTypes());
    engine.Build();
    engine.OnHostAction = [&host](RHelpAction& action) { host << action.Command; };
    form.show();
    QApplication::processEvents();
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
  QDir::setCurrent(caller.path());
  return 0;
}
