/*
 * Runs a child program under a time and a memory limit and gathers its output, exit code and the
 * way it ended. The memory limit takes one of two forms, chosen at compile time: an
 * AddressSanitizer build passes it in an environment variable, another sets a resource limit
 * inside the child. Either has to be in place before the child starts, and the results are read
 * after the wait for its end.
 */
#include "BoundedRun.h"

#include <sys/resource.h>

#include <QProcess>
#include <QProcessEnvironment>

#if defined(__SANITIZE_ADDRESS__)
#define TAMIRON_TESTS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMIRON_TESTS_ASAN 1
#endif
#endif

namespace testing_support {

namespace {

// The program is built with the same sanitizers as the tests.
#ifdef TAMIRON_TESTS_ASAN
void LimitMemory(QProcess&, QProcessEnvironment& environment, int megabytes) {
  QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
  if (!options.isEmpty()) options += QLatin1Char(':');
  environment.insert(
      QStringLiteral("ASAN_OPTIONS"),
      options + QStringLiteral("hard_rss_limit_mb=%1:allocator_may_return_null=1").arg(megabytes));
}
#else
// Address space that a program maps without using it: its libraries, the stacks of its
// threads, the arenas of the allocator.
constexpr rlim_t kUnusedAddressSpaceMegabytes = 2048;

void LimitMemory(QProcess& process, QProcessEnvironment&, int megabytes) {
  // Widened before multiplying: the default gives (2048 + 2048) MB, 4294967296 bytes, which an int
  // could not hold.
  const rlim_t bytes = (rlim_t(megabytes) + kUnusedAddressSpaceMegabytes) * 1024 * 1024;
  // Runs in the child between fork and exec, so the tests themselves stay unlimited.
  process.setChildProcessModifier([bytes] {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
  });
}
#endif

bool SanitizerReported(const QByteArray& err) {
  return err.contains("ERROR: AddressSanitizer") || err.contains("ERROR: LeakSanitizer") ||
         err.contains("runtime error:");
}

}  // namespace

std::string TBoundedRun::Describe() const {
  const char* how = !inTime ? "killed after its time" : crashed ? "crashed" : "ended";
  return std::string(how) + " with exit code " + std::to_string(exitCode) + "; error output:\n" +
         err.left(4000).toStdString();
}

TBoundedRun RunBounded(const QString& program, const QStringList& args, const TBounds& bounds,
                       const QString& workingFolder, QProcessEnvironment environment) {
  QProcess process;
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  // Comes before setProcessEnvironment, as it may change the environment that is handed over
  // there.
  LimitMemory(process, environment, bounds.megabytes);
  process.setProcessEnvironment(environment);
  process.start(program, args);
  TBoundedRun run;
  run.inTime = process.waitForFinished(bounds.seconds * 1000);
  if (!run.inTime) {
    process.kill();
    process.waitForFinished(-1);
  }
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  run.exitCode = process.exitCode();
  // A run killed above also ends with CrashExit, so only one that ended in time can count as
  // crashed.
  run.crashed = run.inTime && (process.exitStatus() == QProcess::CrashExit || SanitizerReported(run.err));
  return run;
}

}  // namespace testing_support
