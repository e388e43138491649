// What every fuzz target's process sets up before its first input.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstring>
#include <vector>

// The targets work in scratch textbook folders and change the working folder to them:
// the corpus folders and input files named on the command line are made absolute
// first, so that libFuzzer still finds them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<QByteArray> absolute;
  absolute.reserve(size_t(*argc));
  for (int i = 1; i < *argc; ++i) {
    const char* argument = (*argv)[i];
    if (argument[0] == '-' || !QFileInfo::exists(QString::fromLocal8Bit(argument))) continue;
    absolute.push_back(QFileInfo(QString::fromLocal8Bit(argument)).absoluteFilePath().toLocal8Bit());
    (*argv)[i] = absolute.back().data();
  }
  return 0;
}

// Leaks of the system's libraries, not of the shell: fontconfig keeps its first
// configuration unreachable for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
