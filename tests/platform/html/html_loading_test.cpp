// Loading pages by file name and as text: where each file is looked for, what a
// failed load leaves, how text is decoded.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "HtmlTestSupport.h"
#include "platform/Dialogs.h"
#include "platform/html/PageText.h"

using html_testing::near;
using html_testing::pixel;
using html_testing::ShownViewer;
using platform::RecordingDialogs;

namespace {

// Depends on two further files named relative to the page. The picture is stretched to 40 by 40 in
// the top left corner, so the point (20, 20) is its middle.
const QString kLesson = QStringLiteral(
    "<html><head><title>Урок 1</title><link rel=\"stylesheet\" href=\"style.css\"></head>"
    "<body style=\"margin:0\"><img src=\"img/a.png\" width=40 height=40><p>Текст урока</p></body></html>");

class HtmlLoading : public ::testing::Test {
protected:
  void SetUp() override {
    v.source->addText(QStringLiteral("content\\lesson1.htm"), kLesson);
    v.source->addText(QStringLiteral("content\\style.css"),
                      QStringLiteral("body { background-color: #00ff00 }"));
    v.source->add(QStringLiteral("content\\img\\a.png"), html_testing::pictureBytes(QSize(4, 4), Qt::red));
  }

  platform::ScopedRecordingDialogs dialogs;
  ShownViewer v;
};

TEST_F(HtmlLoading, APageLoadsWithItsTitleStyleSheetAndPictures) {
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("content\\lesson1.htm")));
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\lesson1.htm"));
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("Урок 1"));
  const QImage shot = v.shot();
  EXPECT_TRUE(near(pixel(shot, 20, 20), Qt::red)) << "the picture, resolved against the page's folder";
  // This point lies clear of the picture and the short text, so it shows the page background.
  EXPECT_TRUE(near(pixel(shot, 300, 300), Qt::green))
      << "the style sheet, resolved against the page's folder";
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(HtmlLoading, TheContentIsReadUnderTheNameAsGiven) {
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  ASSERT_FALSE(v.source->loads.isEmpty());
  // The first request to the source keeps the relative name, although currentFile() reports the
  // absolute one.
  EXPECT_EQ(v.source->loads.first(), QStringLiteral("content\\lesson1.htm"));
}

TEST_F(HtmlLoading, TheCurrentFileIsResolvedAgainstThePreviousOnesFolderFirst) {
  // Both exist: the name must exist as given (against the application folder), the
  // current file is taken from the previous page's folder, the content from the name.
  v.source->addText(QStringLiteral("lesson2.htm"), QStringLiteral("<title>top level</title>"));
  v.source->addText(QStringLiteral("content\\lesson2.htm"), QStringLiteral("<title>in content</title>"));
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("lesson2.htm")));
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\lesson2.htm"));
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("top level"));
}

TEST_F(HtmlLoading, WithoutAFileBesideThePreviousOneTheCurrentFileIsInTheApplicationFolder) {
  // There is no content\intro.htm, so the previous page's folder has nothing to offer and the
  // application folder is used.
  v.source->addText(QStringLiteral("intro.htm"), QStringLiteral("<title>intro</title>"));
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("intro.htm")));
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\intro.htm"));
}

TEST_F(HtmlLoading, AMissingPageIsReportedAndLeavesPageHistoryAndPositionAsTheyWere) {
  v.source->addText(QStringLiteral("content\\long.htm"),
                    QStringLiteral("<title>Длинный</title>") + QStringLiteral("<p>строка</p>").repeated(200));
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  v.viewer->loadFile(QStringLiteral("content\\long.htm"));
  // A position other than 0, so a failed load that reset the view would be noticed.
  v.viewer->setVerticalPosition(500);
  const QStringList history = v.viewer->history();
  const int controls = int(v.viewer->formControls().size());
  // Attached after the successful loads, so the expected count of 0 concerns the failed ones
  // alone.
  QSignalSpy historyChanges(v.viewer.get(), &platform::HtmlViewer::historyChanged);

  // One plain name and one with a folder and an anchor. The message for the second stops before
  // #part, so the anchor is split off before the file is looked for.
  for (const QString& name : {QStringLiteral("missing.htm"), QStringLiteral("content\\missing.htm#part")}) {
    EXPECT_FALSE(v.viewer->loadFile(name));
    EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\long.htm"));
    EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("Длинный"));
    EXPECT_EQ(v.viewer->verticalPosition(), 500);
    EXPECT_EQ(v.viewer->history(), history);
    EXPECT_EQ(v.viewer->historyIndex(), 0);
    EXPECT_EQ(int(v.viewer->formControls().size()), controls);
  }
  EXPECT_EQ(historyChanges.count(), 0);
  // The text names the file as it was asked for. Going back to a lost history entry names it in
  // full, because the entry itself is an absolute name.
  EXPECT_EQ(dialogs->texts(RecordingDialogs::Kind::Failure),
            QStringList({QStringLiteral("Не найден файл (HtmlView): missing.htm"),
                         QStringLiteral("Не найден файл (HtmlView): content\\missing.htm")}));
}

TEST_F(HtmlLoading, TheHourglassShowsDuringALoadAndGoesAfterwardsAlsoOnFailure) {
  // Starts as the arrow, so the test fails if no progress signal comes or no override cursor is
  // set during one.
  Qt::CursorShape during = Qt::ArrowCursor;
  // The progress signal gives the test a moment inside loadFile at which to look at the cursor.
  QObject::connect(v.viewer.get(), &platform::HtmlViewer::progress, [&](platform::HtmlProgressStage, int) {
    if (QGuiApplication::overrideCursor()) during = QGuiApplication::overrideCursor()->shape();
  });
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  EXPECT_EQ(during, Qt::WaitCursor);
  // Qt keeps override cursors on a stack. A null pointer means the stack is empty, so what the
  // load set has been restored.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The failing path has to restore the cursor as well, or the hourglass would stay over the whole
  // application.
  v.viewer->loadFile(QStringLiteral("nowhere.htm"));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HtmlLoading, ProgressGoesFromStartingToEnding) {
  QSignalSpy progress(v.viewer.get(), &platform::HtmlViewer::progress);
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  // At least two signals, so that the first and the last below are not the same one.
  ASSERT_GE(progress.count(), 2);
  EXPECT_EQ(progress.first().at(0).value<platform::HtmlProgressStage>(),
            platform::HtmlProgressStage::Starting);
  EXPECT_EQ(progress.last().at(0).value<platform::HtmlProgressStage>(), platform::HtmlProgressStage::Ending);
  // The second argument must have reached 100 by the last signal.
  EXPECT_EQ(progress.last().at(1).toInt(), 100);
}

TEST_F(HtmlLoading, AStyleSheetMissingBesideThePageIsTakenFromTheApplicationFolder) {
  v.source->addText(QStringLiteral("content\\other.htm"),
                    QStringLiteral("<link rel=\"stylesheet\" href=\"css/main.css\"><body></body>"));
  // The page asks for css/main.css, which does not exist under content\. The fallback keeps the
  // bare file name and drops the css folder, so it finds C:\App\main.css.
  v.source->addText(QStringLiteral("main.css"), QStringLiteral("body { background-color: #0000ff }"));
  v.viewer->loadFile(QStringLiteral("content\\other.htm"));
  EXPECT_TRUE(near(pixel(v.shot(), 10, 10), Qt::blue));
  EXPECT_TRUE(v.source->loads.contains(QStringLiteral("C:\\App\\main.css")));
}

TEST_F(HtmlLoading, AStyleSheetFoundNowhereIsAskedForInTheApplicationFolderAndThePageShowsWithoutIt) {
  v.source->addText(QStringLiteral("content\\bare.htm"),
                    QStringLiteral("<link rel=\"stylesheet\" href=\"gone.css\"><title>bare</title>"));
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("content\\bare.htm")));
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("bare"));
  // The fallback name is requested from the source even though nothing exists there, and the load
  // still counts as a success.
  EXPECT_TRUE(v.source->loads.contains(QStringLiteral("C:\\App\\gone.css")));
  EXPECT_TRUE(near(pixel(v.shot(), 10, 10), Qt::white));
}

TEST_F(HtmlLoading, PicturesInAStyleSheetAreResolvedAgainstTheStyleSheet) {
  v.source->addText(QStringLiteral("content\\css\\look.css"),
                    QStringLiteral("body { background-image: url(../img/a.png) }"));
  v.source->addText(QStringLiteral("content\\styled.htm"),
                    QStringLiteral("<link rel=\"stylesheet\" href=\"css/look.css\"><body></body>"));
  v.viewer->loadFile(QStringLiteral("content\\styled.htm"));
  // A background image repeats by default in CSS, so the 4 by 4 picture also covers a point this
  // far from the corner.
  EXPECT_TRUE(near(pixel(v.shot(), 300, 200), Qt::red));
}

TEST_F(HtmlLoading, APictureFileIsShownAsAPageOfItsOwn) {
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("content\\img\\a.png")));
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\img\\a.png"));
  const QImage shot = v.shot();
  const QRect picture = html_testing::inkBox(shot);
  // Shown at its own size, not stretched to the view.
  EXPECT_EQ(picture.size(), QSize(4, 4));
  EXPECT_TRUE(near(pixel(shot, picture.x(), picture.y()), Qt::red));
}

TEST_F(HtmlLoading, TextLoadsResolveAgainstTheirBaseOrTheApplicationFolder) {
  v.source->add(QStringLiteral("test\\mark.png"), html_testing::pictureBytes(QSize(4, 4), Qt::blue));
  v.source->add(QStringLiteral("mark.png"), html_testing::pictureBytes(QSize(4, 4), Qt::red));
  const QString page =
      QStringLiteral("<body style=\"margin:0\"><img src=\"mark.png\" width=30 height=30></body>");

  // The base is a folder with its trailing backslash, and currentFile() gives it back unchanged.
  v.viewer->loadText(page, QStringLiteral("C:\\App\\test\\"));
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\test\\"));
  EXPECT_TRUE(near(pixel(v.shot(), 15, 15), Qt::blue));

  // The earlier base must not linger: without one the current file is empty and the picture comes
  // from the application folder.
  v.viewer->loadText(page);
  EXPECT_EQ(v.viewer->currentFile(), QString());
  EXPECT_TRUE(near(pixel(v.shot(), 15, 15), Qt::red));
}

TEST_F(HtmlLoading, TextLoadsDoNotEnterTheHistory) {
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  QSignalSpy historyChanges(v.viewer.get(), &platform::HtmlViewer::historyChanged);
  v.viewer->loadText(QStringLiteral("<p>x</p>"));
  // The text is now on view, yet the list still holds the page loaded by name before it.
  EXPECT_EQ(v.viewer->history(), QStringList{QStringLiteral("C:\\App\\content\\lesson1.htm")});
  EXPECT_EQ(historyChanges.count(), 0);
}

TEST_F(HtmlLoading, LoadingAtAnAnchorScrollsThereAndANewFileStartsAtTheTop) {
  // Text above the anchor makes reaching it a long scroll; text below lets the view move that far.
  v.source->addText(QStringLiteral("content\\long.htm"),
                    QStringLiteral("<p>строка</p>").repeated(100) +
                        QStringLiteral("<a name=\"part3\"></a><h2>Часть 3</h2>") +
                        QStringLiteral("<p>строка</p>").repeated(100));
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("content\\long.htm#part3")));
  const int anchored = v.viewer->verticalPosition();
  EXPECT_GT(anchored, 2000);

  // The name now carries no anchor, so the position can come just from keeping the place in a file
  // that is already current.
  v.viewer->loadFile(QStringLiteral("content\\long.htm"));
  EXPECT_EQ(v.viewer->verticalPosition(), anchored) << "the same file keeps its place";

  // Another file must not inherit the position of the long page.
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
  EXPECT_EQ(v.viewer->horizontalPosition(), 0);
}

TEST_F(HtmlLoading, AnUnknownAnchorLeavesANewPageAtItsTop) {
  v.source->addText(QStringLiteral("content\\long.htm"), QStringLiteral("<p>строка</p>").repeated(100));
  // An anchor that is not found does not fail the load: the page is shown and true is returned.
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("content\\long.htm#nowhere")));
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
}

TEST_F(HtmlLoading, ChangingTheDefaultFontShowsThePageAgain) {
  v.viewer->loadFile(QStringLiteral("content\\lesson1.htm"));
  v.viewer->setDefFontName(QStringLiteral("Arial"));
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("Урок 1"));
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\lesson1.htm"));
  // The red pixel shows that the picture is still found relative to the page when the page is laid
  // out again with the new font.
  EXPECT_TRUE(near(pixel(v.shot(), 20, 20), Qt::red));
}

// The label goes into the failure message, and the bytes are the page as it would lie in the file,
// before any decoding.
struct DecodingCase {
  const char* what;
  QByteArray bytes;
};

// Runs the same bytes through the decoder directly and through a viewer, so a failure shows
// whether the decoding or the loading around it went wrong.
TEST(PageText, PagesAreCp1251UnlessMarkedOrDeclaredUtf8) {
  const QString title = QStringLiteral("Привет, мир");
  // The first case carries no hint and must fall back to CP1251. The other three are UTF-8, marked
  // by the bytes EF BB BF or by a meta tag, and the upper-case tag and charset show that the
  // declaration is matched without regard to case.
  const DecodingCase cases[] = {
      {"CP1251", "<title>" + platform::encodeCp1251(title) + "</title>"},
      {"byte-order mark", "\xEF\xBB\xBF<title>" + title.toUtf8() + "</title>"},
      {"meta charset", "<meta charset=\"utf-8\"><title>" + title.toUtf8() + "</title>"},
      {"meta content type", "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\"><title>" +
                                title.toUtf8() + "</title>"},
  };
  for (const DecodingCase& c : cases) {
    EXPECT_TRUE(platform::html::decodePage(c.bytes).contains(title)) << c.what;
    // A new viewer for each case: the expected title is the same in all four, so one left over
    // from the previous case would hide a failed load.
    ShownViewer v;
    v.source->add(QStringLiteral("p.htm"), c.bytes);
    v.viewer->loadFile(QStringLiteral("p.htm"));
    EXPECT_EQ(v.viewer->documentTitle(), title) << c.what;
  }
}

TEST(PageText, AWindows1251MetaKeepsCp1251) {
  // In CP1251 these two letters are the bytes A8 E6, which are not valid UTF-8, so decoding them
  // the wrong way could not give the word back.
  const QByteArray bytes =
      "<meta charset=\"windows-1251\"><p>" + platform::encodeCp1251(QStringLiteral("Ёж")) + "</p>";
  EXPECT_TRUE(platform::html::decodePage(bytes).contains(QStringLiteral("Ёж")));
  // A charset declaration alone is not enough: it has to name UTF-8.
  EXPECT_FALSE(platform::html::declaresUtf8(bytes));
}

}  // namespace
