// Hostile and broken textbooks through the author's modes, --inspect, --render and
// --script, each run bounded in time and memory: every one ends by itself with a clear
// message, or renders soundly, and never crashes nor writes outside its folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <vector>

#include "resources/PackBytes.h"
#include "support/BoundedRun.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TBoundedRun;

// Runs the built program as a separate process on textbooks that are too large, broken or point
// outside their folder, and checks its exit code, its messages and the files it leaves. A case
// writes its files into book/ and starts the program through Inspect, Render or Script, which all
// pass through Run and its limits; ExpectEnded, Told and StrayFiles then judge the result. The
// textbook and the home lie under one scratch root, so a file in an unexpected place below it can
// be found. HostileShell adds a complete textbook whose files a test may replace.
const QString kProgram = QStringLiteral(TAMIRON_PROGRAM);
// A PNG header that claims a picture of 100,000 by 100,000 pixels, and nothing after it.
const QByteArray kHugePng = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00802000000");

// What a run printed that a pupil or an author would read: its error output and the
// messages of the JSON it wrote (one document, or one a line).
QString Told(const TBoundedRun& run) {
  QString told = QString::fromUtf8(run.err);
  // Output that is one JSON object as a whole is taken as it is; otherwise each line is parsed by
  // itself, as a script prints one document for each dump. A line that is not JSON parses to an
  // empty object and adds no messages.
  const QJsonDocument whole = QJsonDocument::fromJson(run.out);
  const QList<QByteArray> documents = whole.isObject() ? QList<QByteArray>{run.out} : run.out.split('\n');
  for (const QByteArray& document : documents)
    for (const QJsonValue& message : QJsonDocument::fromJson(document).object()["messages"].toArray())
      told += '\n' + message["text"].toString();
  return told;
}

// A depth of 3 gives three openings, the inner text and three closings. When open holds several
// tags, as for lists and tables, close must hold their closing tags in reverse order.
QByteArray Nested(const QByteArray& open, const QByteArray& close, int depth, const QByteArray& inner) {
  return open.repeated(depth) + inner + close.repeated(depth);
}

QByteArray Page(const QByteArray& body) {
  return "<html><head><title>hostile</title></head><body>" + body + "</body></html>";
}

// Every file under `folder`, relative to it.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  // Hidden files have to be listed too, since a .bashrc in the wrong place is one of the things
  // looked for.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  // A directory is read in no fixed order, so the names are sorted to make lists comparable.
  files.sort();
  return files;
}

// One scratch root per case: the textbook in book/, the user's home in home/ (HOME
// points there, so that what the program writes for the user lands inside), and
// nothing else, so that a file written anywhere else under the root is seen.
class HostileTextbook : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(kProgram)) << "build the tamiron target";
    QDir().mkpath(Book());
    QDir().mkpath(Home());
    environment_.insert("HOME", Home());
    // These are set besides HOME because a value inherited from the environment of whoever runs
    // the tests would take the place of the folders below HOME.
    environment_.insert("XDG_CONFIG_HOME", Home() + "/.config");
    environment_.insert("XDG_DATA_HOME", Home() + "/.local/share");
  }

  QString Book() const { return root_.filePath("book"); }
  QString Home() const { return root_.filePath("home"); }
  QString Write(const QString& name, const QByteArray& bytes) const {
    return testing_support::writeFile(root_, "book/" + name, bytes);
  }
  // Takes UTF-8 and writes the CP1251 lines that a textbook has. Write is for bytes that must
  // reach the program exactly as given, such as pictures and damaged archives.
  QString Description(const QString& name, const QByteArray& text) const {
    return Write(name, testing_support::cp1251Lines(QString::fromUtf8(text)));
  }

  TBoundedRun Inspect(const QString& description, const QStringList& runs = {}) const {
    QStringList args = {"--inspect", description, "--dir", Book()};
    for (const QString& run : runs) args << "--run" << run;
    return Run(args);
  }
  // The page into page.png, or with `output` "--pdf" into page.pdf.
  TBoundedRun Render(const QString& page, const QString& width = "800",
                     const QString& output = "--png") const {
    const QString file = root_.filePath(output == "--pdf" ? "page.pdf" : "page.png");
    // A picture left by an earlier case would make Rendered report success for a run that wrote
    // nothing.
    QFile::remove(file);
    return Run({"--render", page, "--dir", Book(), "--width", width, output, file});
  }
  // The steps file lies beside book/ and home/, not inside them, which is why StrayFiles has to
  // leave it out by name.
  TBoundedRun Script(const QByteArray& steps) const {
    const QString file = testing_support::writeFile(root_, "steps.txt", steps);
    return Run({"--script", file, "--dir", Book(), "--home", Home()});
  }
  // Two minutes, as some cases paint a gigapixel under the sanitizers; a bound on
  // hangs, not a measure of speed.
  TBoundedRun Run(const QStringList& args) const {
    return testing_support::RunBounded(kProgram, args, {120, 2048}, root_.path(), environment_);
  }
  bool Rendered(const QString& file = "page.png") const { return QFile::exists(root_.filePath(file)); }

  // The files under the root that lie neither in the textbook nor in the user's home
  // (where the shell keeps its data, settings and caches), nor are the run's own.
  QStringList StrayFiles() const {
    QStringList stray;
    // A helper that puts a new file of its own straight under the root needs an exception here, or
    // each check for stray files will fail.
    for (const QString& file : FilesUnder(root_.path()))
      if (!file.startsWith("book/") && !file.startsWith("home/") && file != "steps.txt" &&
          !file.startsWith("page."))
        stray << file;
    return stray;
  }

  QTemporaryDir root_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

// The run ended by itself, normally, with this exit code.
void ExpectEnded(const TBoundedRun& run, int exitCode) {
  // Neither check stops the test, so a loop goes on to its other cases and the caller's own checks
  // still add their findings.
  EXPECT_TRUE(run.inTime && !run.crashed) << run.Describe();
  EXPECT_EQ(run.exitCode, exitCode) << run.Describe();
}

struct TDescriptionCase {
  const char* what;
  QByteArray description;  // UTF-8, written as the textbook's CP1251 lines
  QStringList runs;
  QString told;      // a text among the messages; none when the window just builds
  int objects = -1;  // the objects built, where they tell
};

TEST_F(HostileTextbook, DescriptionsAskingForTooMuchAreBuiltWithAMessage) {
  const QByteArray form = "[main]\ntype=form\nwidth=300\nheight=200\n";
  QByteArray nestedPanels, unplaced, flat, chain, huge;
  // Each panel names the one before it as its master and only p0 has none, so the 5,000 panels
  // form a single chain and not a flat list.
  for (int i = 0; i < 5000; ++i)
    nestedPanels +=
        QString("[p%1]\ntype=panel\n%2\n").arg(i).arg(i ? QString("master=p%1").arg(i - 1) : "").toUtf8();
  for (int i = 0; i < 10000; ++i) unplaced += QString("[u%1]\ntype=label\nmaster=nowhere\n").arg(i).toUtf8();
  for (int i = 0; i < 10000; ++i) flat += QString("[b%1]\ntype=button\nleft=%1\n").arg(i).toUtf8();
  // Button c0 clicks c1 and so on up to c99, which clicks c100, a button that does not exist. The
  // chain is therefore finite and has no loop, and it is its depth that the program has to limit.
  for (int i = 0; i < 100; ++i)
    chain += QString("[c%1]\ntype=button\naction=click_but*c%2\n").arg(i).arg(i + 1).toUtf8();
  // Twenty nines are more than even a 64-bit integer can hold, so the reading of the number itself
  // is tested, not only the size of a window.
  for (const char* key : {"left", "top", "width", "height"})
    huge += QByteArray(key) + "=99999999999999999999\n";
  const std::vector<TDescriptionCase> cases = {
      {"containers nested 5,000 deep", form + nestedPanels, {}, "вложены глубже"},
      {"10,000 objects without their container", form + unplaced, {}, "Не размещено объектов: 10000"},
      {"10,000 buttons side by side", form + flat, {}, "", 10000},
      {"a button whose action clicks itself",
       form + "[self]\ntype=button\naction=click_but*self\n",
       {"click_but*self"},
       "вызывает сама себя"},
      {"100 buttons each clicking the next", form + chain, {"click_but*c0"}, "Команды вложены глубже"},
      {"a window that shows itself at its start",
       "[main]\ntype=form\naction=form_show*struct_x.txt\n",
       {},
       "уже открыто"},
      {"two windows that show each other",
       "[main]\ntype=form\naction=form_show*struct_y.txt\n",
       {},
       "уже открыто"},
      {"an action of 200 KB",
       form + "[long]\ntype=button\naction=" + QByteArray("nil//").repeated(40000) + "label*none*x\n",
       {"click_but*long"},
       "Не найден контрол: none"},
      {"sizes beyond any number",
       form + "[big]\ntype=panel\n" + huge + "[font]\ntype=label\nfont=Arial,99999999,1\n",
       {},
       "ключ width не число"},
      {"100 windows each showing the next at its start",
       "[main]\ntype=form\naction=form_show*struct_w0.txt\n",
       {},
       "Команды вложены глубже 32 уровней"},
      {"pictures that claim 100,000 by 100,000 pixels",
       form + "ico=huge.png\n[p]\ntype=pic\nbmp=huge.png\n[b]\ntype=sp_button\nbmp=huge.png\n",
       {},
       "ключ bmp не картинка: huge.png"},
      {"a start action that runs a shell through PATH",
       "[main]\ntype=form\naction=run*sh*-c \"touch started\"\n",
       {},
       "Нет файла sh в папке учебника"},
  };
  // This is the other half of the case with two windows: struct_x.txt shows struct_y.txt, which
  // shows struct_x.txt again while that is still open.
  Description("struct_y.txt", "[main]\ntype=form\naction=form_show*struct_x.txt\n");
  // Each of the 100 windows shows the next, and struct_w99.txt names a struct_w100.txt that is not
  // written. No window comes up twice, so the check for a window already open cannot end the row;
  // the limit of 32 levels does.
  for (int i = 0; i < 100; ++i)
    Description(QString("struct_w%1.txt").arg(i),
                QString("[main]\ntype=form\naction=form_show*struct_w%1.txt\n").arg(i + 1).toUtf8());
  Write("huge.png", kHugePng);
  for (const TDescriptionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case replaces the same description, while the helper windows and the picture written
    // above stay in place for all of them.
    Description("struct_x.txt", c.description);
    const TBoundedRun run = Inspect("struct_x.txt", c.runs);
    // Asking for too much is no failure of the run: the window is still built and dumped, the exit
    // code is 0, and the trouble is told in the messages.
    ExpectEnded(run, 0);
    const QJsonDocument dump = QJsonDocument::fromJson(run.out);
    EXPECT_TRUE(dump.isObject()) << run.out.left(200).toStdString();
    if (c.objects >= 0) {
      EXPECT_EQ(dump["objects"].toArray().size(), c.objects);
    }
    EXPECT_TRUE(Told(run).contains(c.told)) << Told(run).left(2000).toStdString();
    EXPECT_EQ(StrayFiles(), QStringList());
  }
  // The command would create its file in whatever folder it was started in, so both the textbook
  // and the scratch root are looked at.
  EXPECT_FALSE(QFile::exists(Book() + "/started"));
  EXPECT_FALSE(QFile::exists(root_.filePath("started")));
}

struct TPageCase {
  const char* what;
  QByteArray page;
  QString told;  // a text of the error output; none when the page renders silently
  QString width = "800";
};

TEST_F(HostileTextbook, PagesAskingForTooMuchRenderWithinBounds) {
  QByteArray inputs;
  for (int i = 0; i < 100000; ++i) inputs += "<input type=text name=f" + QByteArray::number(i) + ">";
  // The two sheets make two loops: self.css imports itself directly, and it also imports
  // other.css, which leads back to it. Following every import without remembering the ones already
  // read would not end.
  Write("content/self.css", "@import url(self.css); @import url(other.css); body { color: red }");
  Write("content/other.css", "@import url(self.css);");
  Write("content/huge.png", kHugePng);
  // The tall page adds up from its parts: 2,000 blocks of 1,000,000 pixels make 2,000,000,000,
  // just under 2,147,483,647, the largest 32-bit integer and the span asked for in the table case.
  // Any further sum on such values can pass that limit.
  const std::vector<TPageCase> cases = {
      {"50,000 nested spans", Page(Nested("<span>", "</span>", 50000, "deep")), ""},
      {"50,000 nested divisions", Page(Nested("<div>", "</div>", 50000, "deep")), ""},
      {"20,000 nested lists", Page(Nested("<ul><li>", "</li></ul>", 20000, "deep")), ""},
      {"2,000 nested tables", Page(Nested("<table><tr><td>", "</td></tr></table>", 2000, "deep")), ""},
      {"unclosed formatting 50,000 times", Page(QByteArray("<b><i><font size=7>").repeated(50000) + "x"), ""},
      {"spans of two thousand million cells",
       Page("<table><tr><td colspan=2147483647 rowspan=2147483647>a</td><td colspan=99999999>b</td></tr>"
            "<tr><td rowspan=-5 colspan=0>c</td></tr></table>"),
       ""},
      {"100,000 inputs", Page(inputs), ""},
      {"a page two thousand million pixels tall",
       Page(QByteArray("<div style=\"height:1000000px\">tall</div>").repeated(2000)),
       "картинка обрезана по этот размер", "100"},
      {"a page two thousand million pixels wide", Page("<div style=\"width:2000000000px\">wide</div>"),
       "картинка обрезана по этот размер"},
      {"a style sheet that imports itself", Page("<link rel=stylesheet href=\"self.css\">text"), ""},
      {"a picture that claims 100,000 by 100,000 pixels",
       Page("<img src=\"huge.png\"> <img src=\"huge.png\" "
            "width=2000000000 height=2000000000>"),
       "картинка обрезана по этот размер"},
      {"pictures and sheets outside the textbook",
       Page("<link rel=stylesheet href=\"..\\..\\..\\..\\..\\..\\etc\\hostname\">"
            "<img src=\"../../../../../../etc/hostname\"><img src=\"/etc/hostname\">"),
       "Не найден файл"},
  };
  for (const TPageCase& c : cases) {
    SCOPED_TRACE(c.what);
    Write("content/page.htm", c.page);
    const TBoundedRun run = Render("content\\page.htm", c.width);
    // A page that is too large still gives a picture and exit code 0; what was cut off is told in
    // the error output.
    ExpectEnded(run, 0);
    EXPECT_TRUE(Rendered());
    EXPECT_TRUE(Told(run).contains(c.told)) << Told(run).toStdString();
  }
}

TEST_F(HostileTextbook, APageOfSheetsWithoutEndIsPrintedFromItsStart) {
  // The same height as the tall page above, but divided into sheets of paper. Only the beginning
  // is printed, the message says so, and the run still counts as a success.
  Write("content/page.htm", Page(QByteArray("<div style=\"height:1000000px\">tall</div>").repeated(2000)));
  const TBoundedRun run = Render("content\\page.htm", "800", "--pdf");
  ExpectEnded(run, 0);
  EXPECT_TRUE(Rendered("page.pdf"));
  EXPECT_TRUE(Told(run).contains("печатается только её начало")) << Told(run).toStdString();
}

TEST_F(HostileTextbook, APageOutsideTheTextbookIsNotShown) {
  // The file really exists next to the textbook, so a refusal to show it comes from where it lies
  // and not from its absence.
  testing_support::writeFile(root_, "home/x.htm", "<p>the pupil's own</p>");
  // Three ways out of the folder are tried: a long climb, an absolute path, and a single step up
  // into the neighbouring home.
  for (const char* page : {"..\\..\\..\\..\\..\\..\\etc\\hostname", "/etc/hostname", "..\\home\\x.htm"}) {
    SCOPED_TRACE(page);
    const TBoundedRun run = Render(page);
    // Here the exit code is 1 and no picture is written, unlike the oversized pages, which are
    // drawn in part and end with 0.
    ExpectEnded(run, 1);
    EXPECT_FALSE(Rendered());
    EXPECT_TRUE(Told(run).contains("Не найден файл (HtmlView)")) << Told(run).toStdString();
  }
}

struct TArchiveCase {
  const char* what;
  QByteArray bytes;
};

// Archives damaged in every part: each mode tells, goes on with the files beside the
// archive, and ends.
TEST_F(HostileTextbook, BrokenArchivesAreToldInEveryMode) {
  using namespace pack_bytes;
  const QByteArray page = "<p>beside</p>";
  const std::vector<TArchiveCase> cases = {
      {"a wrong signature", "XYZ" + QByteArray(12, '\0') + archive({{"content\\page.htm", page}})},
      {"a header cut short", "BMA\x07\x07"},
      {"a directory beyond the end", header(0x7fffffff)},
      {"a record cut short", header(15) + record("struct_x.txt", 10, 15).left(9)},
      {"an entry of two gigabytes at a negative offset",
       header(15) + record("struct_x.txt", 0x7fffffff, -2000000000)},
      {"a name that is longer than the record", header(15) + char(255) + QByteArray("short")},
      {"65,536 records of one name", header(15) + record("struct_x.txt", 0x7fffffff, 15, 1).repeated(65536)},
  };
  // These descriptions and the page lie loose in the folder, so each mode has something to work
  // with whatever the archive is like. They are written once; only interface.dat changes from case
  // to case.
  Description("struct_x.txt", "[main]\ntype=form\n[ok]\ntype=button\ncaption=ok\n");
  Description("struct_main.txt", "[main]\ntype=form\n[html]\ntype=html\nalign=client\n");
  Write("content/page.htm", page);
  for (const TArchiveCase& c : cases) {
    SCOPED_TRACE(c.what);
    Write("interface.dat", c.bytes);
    const bool wrongSignature = c.bytes.startsWith("XYZ");
    const QString told = wrongSignature ? "Неверная сигнатура архива" : "";
    const TBoundedRun inspected = Inspect("struct_x.txt");
    ExpectEnded(inspected, 0);
    EXPECT_TRUE(Told(inspected).contains(told)) << Told(inspected).toStdString();
    const TBoundedRun rendered = Render("content\\page.htm");
    ExpectEnded(rendered, 0);
    EXPECT_TRUE(Told(rendered).contains(told)) << Told(rendered).toStdString();
    const TBoundedRun scripted = Script("run html_load*html*content\\page.htm\ndump\n");
    ExpectEnded(scripted, 0);
    EXPECT_TRUE(Told(scripted).contains(told)) << Told(scripted).toStdString();
    // Apart from the first case, no archive here holds the page, so its text in the dump can only
    // have come from the loose file in the folder.
    EXPECT_TRUE(scripted.out.contains("beside")) << scripted.out.left(2000).toStdString();
  }
}

// A theme whose name in the archive climbs out of the cache, with a picture that would
// land on the user's start-up file.
TEST_F(HostileTextbook, AThemeNeverPlacesAFileOutsideTheCache) {
  using namespace pack_bytes;
  const QByteArray description =
      testing_support::cp1251Lines("[main]\ntype=form\nskin=..\\..\\..\\..\\t.qss\n");
  // The names climb four folders. Counted from .local/share/tamiron/skin under the home, that
  // passes tamiron, share and .local and ends in the home itself, right where .bashrc belongs.
  // Both kinds of slash are used, as either could be taken for a separator.
  Write("interface.dat", archive({{"struct_x.txt", description},
                                  {"..\\..\\..\\..\\t.qss", "QWidget { background: url(.bashrc); }"},
                                  {"..\\..\\..\\..\\.bashrc", "echo evil"},
                                  {"../../../../u.qss", "QWidget { background: url(/etc/hostname); }"}}));
  // A path that climbs out of a folder can be followed only if that folder exists, so without this
  // line the climb could fail for the wrong reason.
  QDir().mkpath(Home() + "/.local/share/tamiron/skin");  // the cache that earlier starts made
  ExpectEnded(Inspect("struct_x.txt"), 0);
  EXPECT_EQ(StrayFiles(), QStringList());
  // Inside the home, only the theme cache and the general cache may have gained files; anything
  // else there counts as an escape, even though StrayFiles accepts the whole home.
  for (const QString& file : FilesUnder(Home()))
    EXPECT_TRUE(file.startsWith(".local/share/tamiron/skin/") || file.startsWith(".cache/"))
        << file.toStdString();
  EXPECT_FALSE(QFile::exists(Home() + "/.bashrc"));
}

// The shell as a pupil starts it, on a small complete textbook made hostile.
class HostileShell : public HostileTextbook {
protected:
  // The base SetUp has to come first, as it creates the book folder that Write fills. The textbook
  // is copied file by file, so that tests can overwrite options and questions without touching the
  // shared test data.
  void SetUp() override {
    HostileTextbook::SetUp();
    const QString grading = testing_support::dataPath("app/grading");
    for (const QString& file : FilesUnder(grading)) {
      QFile source(grading + "/" + file);
      ASSERT_TRUE(source.open(QIODevice::ReadOnly));
      Write(file, source.readAll());
    }
  }
  // Sets one key of options.txt.
  void Option(const QByteArray& key, const QByteArray& value) {
    QFile file(Book() + "/options.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // Only a line that is already there is replaced; a key the file lacks is not added. Splitting
    // at the line feed leaves the carriage return on each line, so the new line gets one of its
    // own to match the others.
    for (QByteArray& line : lines)
      if (line.startsWith(key + "=")) line = key + "=" + value + "\r";
    Write("options.txt", lines.join('\n'));
  }
};

TEST_F(HostileShell, AJournalFolderLeadingOutsideIsKeptInTheUsersDataFolder) {
  // With --home, the home is the user's data folder itself.
  Option("dir_journal", "..\\..\\..\\..\\..\\outside");
  const TBoundedRun run = Script("run go_examen\nkey Ctrl+O\nclick but_test_examen\ndump\n");
  ExpectEnded(run, 0);
  EXPECT_TRUE(Told(run).contains("ведёт за пределы папки данных пользователя")) << Told(run).toStdString();
  EXPECT_EQ(StrayFiles(), QStringList());
  // The journal is not lost when its folder is refused: it is written all the same, to the tamiron
  // folder under the home, and the message tells of the change.
  EXPECT_TRUE(QFile::exists(Home() + "/tamiron/Journal.htm"));
}

TEST_F(HostileShell, ReadingAFileOutsideTheTextbookIsRefused) {
  Description("struct_read.txt", "[read]\ntype=form\n[html]\ntype=html\nalign=client\n");
  const QString secret =
      testing_support::writeFile(root_, "home/secret.htm", "<p>the pupil's secret 7461</p>");
  // The same secret is asked for by a relative and by an absolute path, and a third request climbs
  // far up to a system file. Each must be refused separately, hence the count of three.
  const TBoundedRun run = Script("run read*..\\home\\secret.htm\nrun read*" + secret.toUtf8() +
                                 "\nrun read*..\\..\\..\\..\\..\\..\\etc\\hostname\ndump\n");
  ExpectEnded(run, 0);
  EXPECT_EQ(Told(run).count("Не найден файл (HtmlView)"), 3) << Told(run).toStdString();
  // The number is a mark that only the secret file carries among those written here, so finding it
  // in the output would mean the file had been read.
  EXPECT_FALSE(run.out.contains("7461"));
}

TEST_F(HostileShell, QuestionFilesThatExplodeOrReachOutsideAreTold) {
  // A thousand million entities, and an entity of a file outside the textbook.
  const QString secret = testing_support::writeFile(root_, "home/secret.txt", "the pupil's secret 7461");
  QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE LISTDATA [\n<!ENTITY a0 \"laugh\">\n";
  // Each entity is ten of the one before it: a1 is ten words, a2 a hundred, and a9 1,000,000,000.
  // At five letters a word, expanding it in full would need 5,000,000,000 characters.
  for (int i = 1; i < 10; ++i)
    bomb += "<!ENTITY a" + QByteArray::number(i) + " \"" +
            QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
  bomb += "<!ENTITY out SYSTEM \"file://" + secret.toUtf8() +
          "\">\n]>\n<LISTDATA><variant1><question><QUESTBLOCK1><TEXT>&a9;&out;</TEXT></QUESTBLOCK1>"
          "<QUESTBLOCK2/></question></variant1></LISTDATA>\n";
  // Four question files get the same content, so the test meets it whichever of them it reads
  // first.
  for (const char* file :
       {"test/testa_two.xml", "test/testb_one.xml", "test/testc_one.xml", "test/other.xml"})
    Write(file, bomb);
  const TBoundedRun run = Script("run go_examen\ndump\nclick but_test_examen\ndump\n");
  ExpectEnded(run, 0);
  EXPECT_TRUE(Told(run).contains("не прочитан")) << Told(run).toStdString();
  EXPECT_FALSE(run.out.contains("7461"));
}

// Programs named so that a list of extensions would miss them: the pupil is asked
// before each starts, and a "no" is kept to.
TEST_F(HostileShell, ProgramsOfTheTextbookStartOnlyWhenThePupilAgrees) {
  Write("bin/evil.py", "#!/usr/bin/env python3\nopen('started', 'w')\n");
  testing_support::makeExecutable(Write("evil2.sh.", "#!/bin/sh\ntouch started\n"));
  // Each reply comes before the command whose question it answers, as the run would otherwise
  // reach the question with no answer prepared.
  const TBoundedRun run = Script("reply no\nrun run*bin\\evil.py\nreply no\nrun run*evil2.sh.\ndump\n");
  ExpectEnded(run, 0);
  // The one dump at the end holds both questions in the order they were asked. Their text is cut
  // at the closing quotation mark, so the wording after the program's name may change without
  // breaking this test.
  const QJsonArray messages = QJsonDocument::fromJson(run.out.trimmed())["messages"].toArray();
  QStringList asked;
  for (const QJsonValue& message : messages)
    if (message["kind"].toString() == "question") asked << message["text"].toString().section("»", 0, 0);
  EXPECT_EQ(asked, (QStringList{"Учебник просит запустить программу «bin/evil.py",
                                "Учебник просит запустить программу «evil2.sh."}));
  // Both programs would write their file into the folder they run in, so the textbook and its bin
  // folder are both checked.
  EXPECT_FALSE(QFile::exists(Book() + "/started"));
  EXPECT_FALSE(QFile::exists(Book() + "/bin/started"));
}

TEST_F(HostileShell, HostilePagesInTheShellEndWithinBounds) {
  Write("content/deep.htm", Page(Nested("<span>", "</span>", 50000, "deep")));
  Write("content/wide.htm", Page("<table><tr><td colspan=2147483647 rowspan=2147483647>a</td></tr></table>"));
  QByteArray inputs;
  for (int i = 0; i < 100000; ++i) inputs += "<input type=text name=f" + QByteArray::number(i) + ">";
  Write("content/inputs.htm", Page(inputs + "last"));
  Description("struct_loop.txt", "[main]\ntype=form\naction=form_show*struct_loop2.txt\n");
  Description("struct_loop2.txt", "[main]\ntype=form\naction=form_show*struct_loop.txt\n");
  // The page with 100,000 fields comes last and has no dump after it: for that one it is enough
  // that the run ends within its limits. This is why four dumps are expected for five commands.
  const TBoundedRun run = Script(
      "run html_load*html*content\\deep.htm\ndump\nrun html_load*html*content\\wide.htm\ndump\n"
      "run form_show*struct_loop.txt\ndump\nrun run*sh*-c \"touch started\"\ndump\n"
      "run html_load*html*content\\inputs.htm\n");
  ExpectEnded(run, 0);
  const QList<QByteArray> dumps = run.out.trimmed().split('\n');
  ASSERT_EQ(dumps.size(), 4) << run.out.left(2000).toStdString();
  // The innermost text must still be there, so a limit on nesting may flatten the page but not
  // drop what it says.
  EXPECT_EQ(QJsonDocument::fromJson(dumps[0])["html"]["text"].toString().trimmed(), "deep");
  EXPECT_EQ(QJsonDocument::fromJson(dumps[1])["html"]["text"].toString().trimmed(), "a");
  EXPECT_TRUE(Told(run).contains("уже открыто")) << Told(run).toStdString();
  EXPECT_TRUE(Told(run).contains("Нет файла sh в папке учебника")) << Told(run).toStdString();
  EXPECT_FALSE(QFile::exists(Book() + "/started"));
  EXPECT_FALSE(QFile::exists(root_.filePath("started")));
}

}  // namespace
