// tamiron-pack: the author's tool for the pack archive interface.dat.
#include <QCoreApplication>
#include <cstdio>
#include <functional>

#include "PackCommands.h"

namespace {

struct Command {
  QLatin1String name;
  std::function<int(const QStringList&, const StderrDialogs&)> run;
};

const Command kCommands[] = {
    {QLatin1String("build"), buildCommand},
    {QLatin1String("list"), listCommand},
    {QLatin1String("cat"), catCommand},
    {QLatin1String("index"), indexCommand},
};

const char kUsageText[] =
    "Использование:\n"
    "  tamiron-pack build ПАПКА АРХИВ.dat [--scramble МАСКА]...\n"
    "  tamiron-pack list АРХИВ.dat\n"
    "  tamiron-pack cat АРХИВ.dat ИМЯ\n"
    "  tamiron-pack index ПАПКА_УЧЕБНИКА [--out ПАПКА]\n";

// Command names must match exactly, including letter case. No arguments or an unknown name ends in
// the usage text.
int run(const QStringList& args, const StderrDialogs& messages) {
  for (const Command& c : kCommands)
    if (!args.isEmpty() && args.first() == c.name) {
      const int code = c.run(args.mid(1), messages);
      // The commands return kUsage without printing anything, so the help is written here.
      if (code == kUsage) std::fputs(kUsageText, stderr);
      return code;
    }
  std::fputs(kUsageText, stderr);
  return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  auto dialogs = std::make_unique<StderrDialogs>();
  // Taken before the pointer is moved away. The move changes the owner, not the object's address,
  // so `messages` counts what the installed dialogs show, as long as they stay installed.
  const StderrDialogs& messages = *dialogs;
  platform::installDialogs(std::move(dialogs));
  return run(app.arguments().mid(1), messages);
}
