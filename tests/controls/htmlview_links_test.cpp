// What a click on a link does: commands for "$" links, Flash movies and pictures, the
// linked tree for pages, the shell for other documents; and how the tree follows.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <span>

#include "HtmlViewFixture.h"
#include "platform/Registry.h"

using namespace htmlview_test;

namespace {

// A contents tree that records what the view asks of it.
class RecordingTree : public THtmlTreeLink {
public:
  // What the tree claims to stand on. A test may set it beforehand to play a tree that is already
  // at some page.
  QString selected;
  QStringList selections;

  QString SelectedData() const override { return selected; }
  // Notes each request, repeated ones too, and moves the selection along, so the view's next
  // comparison sees the page it last asked for.
  void SelectData(const QString& data) override {
    selections << data;
    selected = data;
  }
};

// One row of a table for ExpectRaisedWithoutNavigating. The strings are UTF-8 literals, turned
// into QString when the row is used.
struct CommandLink {
  const char* prefix;
  const char* href;
  // The whole command expected: prefix, "*" and link text, or the link text alone when the prefix
  // is empty. A leading "$" is dropped.
  const char* raised;
};

// Starts each test on content\lesson1.htm. The page is loaded before a test links its tree, so
// this first load never shows among the tree's selections.
class LinksTest : public HtmlViewTest {
protected:
  LinksTest() { view->LoadPage(QStringLiteral("content\\lesson1.htm")); }
  // The page under its viewer name, with backslashes behind the program folder; realBook() gives
  // the file system's form, which the shell receives.
  QString page() const { return AppDir() + QStringLiteral("content\\lesson1.htm"); }
  // The textbook's folder as the file system names it.
  static QString realBook() { return QFileInfo(bookFolder()).canonicalFilePath(); }

  // Each link, clicked with its prefix, raises exactly its command, and the viewer
  // does not navigate.
  void ExpectRaisedWithoutNavigating(std::span<const CommandLink> cases) {
    for (const CommandLink& c : cases) {
      SCOPED_TRACE(c.href);
      // Commands of the row before would otherwise remain in the list, which is compared as a
      // whole.
      raised.clear();
      view->ActionPrefix = QString::fromUtf8(c.prefix);
      clickLink(QString::fromUtf8(c.href));
      EXPECT_EQ(raised, QStringList{QString::fromUtf8(c.raised)});
      EXPECT_EQ(viewer().currentFile(), page());
    }
  }
};

TEST_F(LinksTest, DollarLinksRaiseTheirCommandBehindThePrefix) {
  const CommandLink cases[] = {
      {"html_load*html_main", "$cmd*x", "html_load*html_main*cmd*x"},
      {"", "$cmd*x", "cmd*x"},
      {"", "$go_examen", "go_examen"},
      // It ends like a page, yet it is a command: the viewer does not try to open it.
      {"", "$html_load*html*lesson2.htm", "html_load*html*lesson2.htm"},
  };
  ExpectRaisedWithoutNavigating(cases);
  EXPECT_TRUE(failures().isEmpty());
  EXPECT_TRUE(shell->calls.empty());
}

TEST_F(LinksTest, AFlashLinkRaisesSwfWithTheMovieTakenAgainstThePage) {
  // A prefix is set to show that Flash links pass it by: their command always begins with "swf*".
  view->ActionPrefix = QStringLiteral("ignored*here");
  // The capital ending still counts as a movie. The name is taken against the page's folder,
  // content, and its slash becomes a backslash.
  clickLink(QStringLiteral("movies/globe.SWF"));
  EXPECT_EQ(raised,
            QStringList{QStringLiteral("swf*") + AppDir() + QStringLiteral("content\\movies\\globe.SWF")});
  EXPECT_TRUE(shell->calls.empty());
  EXPECT_EQ(viewer().currentFile(), page());
}

TEST_F(LinksTest, PictureLinksAskForThePictureWindowWhileItIsOn) {
  QStringList asked;
  QObject::connect(view.get(), &TSkHtml::PictureWindowRequested, view.get(),
                   [&](const QString& file, const QString& picture) { asked << file + "|" + picture; });
  clickLink(QStringLiteral("img/blue.png"));
  // The signal carries the page and the link as written; joining the two is left to the receiver.
  EXPECT_EQ(asked, QStringList{page() + "|img/blue.png"});
  EXPECT_TRUE(raised.isEmpty());
  EXPECT_EQ(viewer().currentFile(), page());
}

TEST_F(LinksTest, PictureLinksRaiseTheLinkTextWhenTheWindowIsOff) {
  // With the window off, a picture link becomes a command like a "$" link, prefix included. The
  // row "img/blue.png#x" shows that an anchor neither hides the picture ending nor is cut from the
  // text.
  view->OpenPicturesInWindow = false;
  const CommandLink cases[] = {
      {"", "pictures/a.JPG", "pictures/a.JPG"},
      {"show_pic*img", "pictures/a.JPG", "show_pic*img*pictures/a.JPG"},
      {"", "img/blue.png#x", "img/blue.png#x"},
      {"", "b.gif", "b.gif"},
      {"", "c.bmp", "c.bmp"},
  };
  ExpectRaisedWithoutNavigating(cases);
}

TEST_F(LinksTest, APageLinkWithAnAnchorSelectsThePageInTheTreeAndOpensItThere) {
  // The tree starts with nothing selected. The click first asks for "lesson2.htm"; that differs
  // from "content\lesson2.htm", so the loaded page is asked for as well.
  RecordingTree tree;
  view->LinkTreeEx = &tree;
  clickLink(QStringLiteral("lesson2.htm#part3"));
  // The link's name first, then, once the page is shown, the page as the view names it.
  EXPECT_EQ(tree.selections,
            (QStringList{QStringLiteral("lesson2.htm"), QStringLiteral("content\\lesson2.htm")}));
  EXPECT_EQ(viewer().currentFile(), AppDir() + QStringLiteral("content\\lesson2.htm"));
  EXPECT_GT(viewer().verticalPosition(), 1000);
  EXPECT_TRUE(raised.isEmpty());
}

TEST_F(LinksTest, OtherDocumentsGoToTheShellAndTheViewStays) {
  clickLink(QStringLiteral("docs/map.doc"));
  // Stops the test when nothing was opened, since the checks below read the first call.
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].what, "open");
  // Not in the textbook's folder itself: beside the page.
  EXPECT_EQ(shell->calls[0].file, realBook() + "/content/docs/map.doc");
  EXPECT_EQ(shell->calls[0].verb, "open");
  // The working folder is the document's own, not that of the page or the program.
  EXPECT_EQ(shell->calls[0].workDir, realBook() + "/content/docs");
  EXPECT_EQ(viewer().currentFile(), page());
  EXPECT_TRUE(raised.isEmpty());
}

TEST_F(LinksTest, DocumentsOfTheTextbookAndWebAddressesReachTheShellNothingElse) {
  // The rows fall into three groups: documents found in the book and web or mail addresses are
  // opened, missing files get one message, and names that lead out of the book get another. For
  // "docs/atlas.pdf#page=2" the anchor is cut and the file is found from the book's top folder,
  // not beside the page.
  const struct {
    QString href;
    QString opened;   // what the shell is given; empty: nothing
    QString message;  // what the pupil is told
  } cases[] = {
      {QStringLiteral("docs/atlas.pdf#page=2"), realBook() + "/docs/atlas.pdf", {}},
      {QStringLiteral("http://example.org/setup.exe"), QStringLiteral("http://example.org/setup.exe"), {}},
      {QStringLiteral("https://example.org/"), QStringLiteral("https://example.org/"), {}},
      {QStringLiteral("mailto:author@example.org"), QStringLiteral("mailto:author@example.org"), {}},
      {QStringLiteral("setup.exe"), {}, QStringLiteral("Нет файла %1 в папке учебника")},
      {QStringLiteral("file:///bin/sh"), {}, QStringLiteral("Нет файла %1 в папке учебника")},
      {QStringLiteral("..\\..\\engine\\close.txt"),
       {},
       QStringLiteral("Файл %1 лежит вне папки учебника и не открывается")},
      {QStringLiteral("/bin/sh"), {}, QStringLiteral("Файл %1 лежит вне папки учебника и не открывается")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.href.toStdString());
    // Both records are emptied for each row, because the calls are counted and the messages
    // compared as a whole list.
    shell->calls.clear();
    dialogs->shown.clear();
    clickLink(c.href);
    ASSERT_EQ(shell->calls.size(), c.opened.isEmpty() ? 0u : 1u);
    if (!c.opened.isEmpty()) EXPECT_EQ(shell->calls[0].file, c.opened);
    // Messages name the link without its anchor, so "#" and what follows are cut before the name
    // is put in for %1.
    const QString file = c.href.section(QLatin1Char('#'), 0, 0);
    EXPECT_EQ(dialogs->allMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message.arg(file)});
    EXPECT_EQ(viewer().currentFile(), page());
    EXPECT_TRUE(raised.isEmpty());
  }
}

TEST_F(LinksTest, AJpegLinkIsOpenedByTheShellAndShownByTheViewer) {
  // Unlike .jpg, the ending .jpeg does not make a picture link here. The file goes to the shell as
  // a document and the viewer also moves to it, each using its own form of the name.
  clickLink(QStringLiteral("img/photo.jpeg"));
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].file, realBook() + "/content/img/photo.jpeg");
  EXPECT_EQ(viewer().currentFile(), AppDir() + QStringLiteral("content\\img\\photo.jpeg"));
}

// A textbook of its own with programs in it, and a settings store of its own.
class ProgramLinksTest : public HtmlViewTest {
protected:
  ProgramLinksTest() {
    using testing_support::writeFile;
    // The files have to exist before the program folder is switched to root_ and the page is
    // loaded from there.
    writeFile(root_, "page.htm", "<p>page</p>");
    testing_support::makeExecutable(writeFile(root_, "bin/evil.py", "print(1)\n"));
    testing_support::makeExecutable(writeFile(root_, "evil2.sh.", "#!/bin/sh\n"));
    // Answers about programs are remembered between clicks. A store in a temporary folder keeps
    // them from reaching other tests, or older ones from reaching this one.
    platform::RegistryKey::setStoreFolder(settings_.path());
    platform::setProgramFolder(root_.path());
    view->LoadPage(QStringLiteral("page.htm"));
  }
  // The store folder is set for the whole process, so it is taken off settings_ here, before the
  // members are destroyed and the temporary folder goes with them.
  ~ProgramLinksTest() override { platform::RegistryKey::setStoreFolder(QString()); }
  // Gives an empty string for a file that does not exist, so it suits only files the constructor
  // wrote. Links in the temporary path are resolved, as in the names given to the shell.
  QString real(const QString& name) const { return QFileInfo(root_.filePath(name)).canonicalFilePath(); }
  // Counts all questions since the test began, as nothing clears the dialogs in between.
  QStringList questions() const { return dialogs->texts(platform::RecordingDialogs::Kind::Question); }

  QTemporaryDir root_;
  QTemporaryDir settings_;
};

TEST_F(ProgramLinksTest, AProgramWhateverItsNameStartsOnlyWhenThePupilAgreesAndIsRemembered) {
  // Three answers serve four clicks: no to evil.py, yes to evil2.sh., none needed for its second
  // click, and no to evil.py again.
  dialogs->questionAnswers = {false, true, false};
  clickLink(QStringLiteral("bin\\evil.py"));
  EXPECT_TRUE(shell->calls.empty());
  clickLink(QStringLiteral("evil2.sh."));
  ASSERT_EQ(shell->calls.size(), 1u);
  // Programs are recorded as "start", documents as "open".
  EXPECT_EQ(shell->calls[0].what, "start");
  EXPECT_EQ(shell->calls[0].file, real("evil2.sh."));
  EXPECT_EQ(questions().size(), 2);
  // The pupil's "Да" holds for that program; the refused one is asked again.
  clickLink(QStringLiteral("evil2.sh."));
  EXPECT_EQ(shell->calls.size(), 2u);
  clickLink(QStringLiteral("bin/evil.py"));
  // Three and not four: the second click on evil2.sh. started it without asking, while evil.py
  // brought its question back.
  EXPECT_EQ(questions().size(), 3);
  EXPECT_EQ(shell->calls.size(), 2u);
}

TEST_F(LinksTest, AnAnchorOfThisPageIsNoDocumentForTheShell) {
  view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  // The 200 paragraphs push the anchor far enough down for a jump to be told from a page that
  // stayed at the top.
  viewer().loadText(QStringLiteral("<a href=\"#end\" style=\"font-size:40px\">ЖЖЖЖ</a>") +
                        QStringLiteral("<p>x</p>").repeated(200) + QStringLiteral("<a name=end>end</a>"),
                    viewer().currentFile());
  // The large letters of the link cover this point, near the top left of the page.
  QTest::mouseClick(view->Viewer(), Qt::LeftButton, {}, QPoint(30, 25));
  EXPECT_TRUE(shell->calls.empty());
  EXPECT_GT(viewer().verticalPosition(), 1000);
}

TEST_F(LinksTest, CommandsRaisedWithoutAListenerAreDropped) {
  // Removes whatever listens to the signal, the fixture's own recorder included.
  QObject::disconnect(view.get(), &TSkHtml::ActionRaised, nullptr, nullptr);
  clickLink(QStringLiteral("$cmd"));
  // Otherwise the picture link would ask for its window and raise no command at all.
  view->OpenPicturesInWindow = false;
  clickLink(QStringLiteral("a.png"));
  EXPECT_EQ(viewer().currentFile(), page());
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(LinksTest, TheExtendedTreeIsAskedOnlyWhenItStandsElsewhere) {
  RecordingTree tree;
  view->LinkTreeEx = &tree;
  // The same page in other letter case: the comparison ignores case, so the first SyncTree asks
  // for nothing.
  tree.selected = QStringLiteral("CONTENT\\Lesson1.htm");
  view->SyncTree(QStringLiteral("content\\lesson1.htm"));
  EXPECT_TRUE(tree.selections.isEmpty());
  view->SyncTree(QStringLiteral("content\\lesson2.htm"));
  // A full name is cut to the part behind the program folder before the tree is given it.
  view->SyncTree(AppDir() + QStringLiteral("content\\sub\\deep.htm"));
  EXPECT_EQ(tree.selections,
            (QStringList{QStringLiteral("content\\lesson2.htm"), QStringLiteral("content\\sub\\deep.htm")}));
}

TEST_F(LinksTest, TheExtendedTreeGoesBeforeThePlainOne) {
  RecordingTree ex;
  RecordingTree plain;
  view->LinkTree = &plain;
  view->SyncTree(QStringLiteral("content\\lesson2.htm"));
  EXPECT_EQ(plain.selections, QStringList{QStringLiteral("content\\lesson2.htm")});
  // From here both trees are linked. Only the extended one hears of short.htm, and the plain one
  // keeps its single entry.
  view->LinkTreeEx = &ex;
  view->SyncTree(QStringLiteral("content\\short.htm"));
  EXPECT_EQ(ex.selections, QStringList{QStringLiteral("content\\short.htm")});
  EXPECT_EQ(plain.selections.size(), 1);
}

// The plain tree takes a name that no resource has under the program folder against
// the folder of the page shown.
TEST_F(LinksTest, ThePlainTreeFindsANameBesideThePageShown) {
  // No lesson2.htm lies directly under the program folder, so the folder of the page shown,
  // content, is put before it. The next name is found as it stands and remains unchanged.
  EXPECT_EQ(view->TreeFileOf(QStringLiteral("lesson2.htm")), QStringLiteral("content\\lesson2.htm"));
  EXPECT_EQ(view->TreeFileOf(QStringLiteral("content\\short.htm")), QStringLiteral("content\\short.htm"));
  // The extended tree's names are not completed from the page's folder, so the same bare name
  // comes back as given.
  EXPECT_EQ(view->TreeExFileOf(QStringLiteral("lesson2.htm")), QStringLiteral("lesson2.htm"));
  EXPECT_EQ(view->TreeFileOf(QStringLiteral("/elsewhere/page.htm")), QStringLiteral("/elsewhere/page.htm"));
}

TEST_F(LinksTest, WithoutALinkedTreeSyncTreeDoesNothing) {
  // SyncTree only tells a tree about a page and never loads one, so with no tree linked the viewer
  // stays on lesson1.
  view->SyncTree(QStringLiteral("content\\lesson2.htm"));
  EXPECT_EQ(viewer().currentFile(), page());
  EXPECT_TRUE(dialogs->shown.empty());
}

}  // namespace
