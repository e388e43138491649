// The `html` type in a description, its keys and the HTML view commands.
#include <QClipboard>

#include "DescribedForm.h"
#include "HtmlViewFixture.h"
#include "controls/skForm.h"
#include "controls/skLabel.h"
#include "engine/skStract.h"

using namespace htmlview_test;

namespace {

// Base for the tests that read a description from the book's folder. Derived fixtures call build()
// in their SetUp; after that html() reaches a view through the engine.
class DescribedViewTest : public testing_support::DescribedForm {
protected:
  DescribedViewTest() : DescribedForm(bookFolder()) {}

  // The view lays its page out once the window is on screen.
  void build(const QString& description) {
    // The form has to be built before the wait, which needs its window. The wait's result is
    // dropped, so a timeout does not fail the test here.
    DescribedForm::build(description);
    (void)QTest::qWaitForWindowExposed(form.get());
  }
  // The lookup is dereferenced unchecked, so a test may only name a view that its description has.
  TSkHtml& html(const QString& name) { return *engine->Get<TSkHtml>(name); }
};

// Builds view.txt anew for each test, so each one starts with lesson1 as the only page in the
// history of "html".
class ViewKeysTest : public DescribedViewTest {
protected:
  void SetUp() override { build("view.txt"); }
  // Plain joining keeps the backslashes, because currentFile() gives names in that form and is
  // compared as text.
  QString file(const QString& name) const { return AppDir() + name; }
  platform::HtmlViewer& viewer() { return *html("html").Viewer(); }
};

TEST_F(ViewKeysTest, TheKeysSetUpTheView) {
  TSkHtml& view = html("html");
  EXPECT_EQ(view.geometry(), QRect(0, 20, 500, 300));
  EXPECT_EQ(view.ActionPrefix, "html_load*html_main");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson1.htm"));
  EXPECT_EQ(viewer().defFontName(), "Arial");
  EXPECT_EQ(viewer().defFontSize(), 14);
  EXPECT_EQ(viewer().defBackground(), QColor(0, 255, 0));
  EXPECT_FALSE(view.DragScrollMode());
  EXPECT_EQ(viewer().historyMaxCount(), 20);
  // The page sets no background of its own: below its content the view is green.
  const QImage shot = viewer().grab().toImage();
  EXPECT_TRUE(near(shot.pixel(10, shot.height() - 10), Qt::green));
  // The title label shows the page's title from the start.
  EXPECT_EQ(engine->Get<TSkLabel>("title")->text(), "Урок первый");
  EXPECT_TRUE(html("bare").DragScrollMode());
}

// This error arises while SetUp builds the form. It is therefore already in errors() when any test
// of this fixture begins, and later checks have to step over it.
TEST_F(ViewKeysTest, ATreeThatDoesNotExistIsTheLookupsError) {
  EXPECT_EQ(errors(), QStringList{"view.txt\r\nGetComponent. Не найден контрол: nowhere"});
  EXPECT_EQ(html("bare").LinkTree, nullptr);
}

TEST_F(ViewKeysTest, LinksRaiseTheirCommandsThroughTheDispatcher) {
  TSkHtml& view = html("html");
  // The description sets the prefix "html_load*html_main", which would otherwise stand before the
  // link's command.
  view.ActionPrefix.clear();
  viewer().loadText(QStringLiteral("<a href=\"$go_examen*3\" style=\"font-size:40px\">ЖЖЖЖЖЖ</a>"));
  QTest::mouseClick(view.Viewer(), Qt::LeftButton, {}, QPoint(30, 25));
  EXPECT_EQ(host, QStringList{"go_examen*3"});
}

TEST_F(ViewKeysTest, HtmlLoadLoadsThePageAndTheTitleFollowsTheHistory) {
  engine->DoCommand("html_load*html*content\\lesson2.htm");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson2.htm"));
  EXPECT_EQ(engine->Get<TSkLabel>("title")->text(), "Урок второй");
  engine->DoCommand("html_back*html");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson1.htm"));
  EXPECT_EQ(engine->Get<TSkLabel>("title")->text(), "Урок первый");
  engine->DoCommand("html_forward*html");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson2.htm"));
  EXPECT_EQ(engine->Get<TSkLabel>("title")->text(), "Урок второй");
  // The history counts from the newest page: with lesson2 at 0 and lesson1 at 1, index 1 leads
  // back to lesson1.
  engine->DoCommand("html_go_history*html*1");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson1.htm"));
  // The engine carries out the html_ commands itself; an entry here would mean that one was passed
  // on to the host.
  EXPECT_TRUE(host.isEmpty());
}

TEST_F(ViewKeysTest, BackOnTheOldestAndForwardOnTheNewestPageDoNothing) {
  engine->DoCommand("html_forward*html");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson1.htm"));
  engine->DoCommand("html_back*html");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson1.htm"));
  // One page is in the history, so 0 is its only index and 7 is ignored without a message.
  engine->DoCommand("html_go_history*html*7");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson1.htm"));
  EXPECT_TRUE(dialogs->texts(platform::RecordingDialogs::Kind::Failure).isEmpty());
}

TEST_F(ViewKeysTest, HistoryStepsOnAHiddenViewDoNothing) {
  // The second page gives html_back somewhere to go; with lesson1 alone the step would do nothing
  // even on a visible view.
  engine->DoCommand("html_load*html*content\\lesson2.htm");
  engine->DoCommand("visible*html*false//html_back*html");
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson2.htm"));
}

TEST_F(ViewKeysTest, AHistoryIndexThatIsNoNumberIsAnError) {
  engine->DoCommand("html_go_history*html*two");
  // Only the last error is compared, since the missing tree has already left one from the build.
  EXPECT_EQ(errors().last(), "view.txt\r\nhtml_go_history. Индекс не число: two");
}

TEST_F(ViewKeysTest, TheOldestOfTwentyOneLoadsLeavesTheHistory) {
  const QStringList pages = {"content\\lesson1.htm", "content\\lesson2.htm", "content\\short.htm"};
  // lesson1 was loaded by the key; twenty more loads, each another page than the last.
  for (int i = 1; i <= 20; ++i) engine->DoCommand("html_load*html*" + pages[i % 3]);
  // Load i takes pages[i % 3]: 1 gives lesson2, 2 short, 3 lesson1, and 20 gives short again. With
  // the key's page that makes 21 entries for a limit of 20, so one has to go.
  const QStringList history = viewer().history();
  ASSERT_EQ(history.size(), 20);
  EXPECT_EQ(history.first(), file(pages[20 % 3]));
  EXPECT_EQ(history.last(), file(pages[1]));  // the key's lesson1 before it is gone
  // The last valid index of twenty entries is 19, the oldest page kept: lesson2 from the first
  // load of the loop.
  engine->DoCommand("html_go_history*html*19");
  EXPECT_EQ(viewer().currentFile(), file(pages[1]));
}

TEST_F(ViewKeysTest, HtmlGoTopScrollsToTheTop) {
  engine->DoCommand("html_load*html*content\\lesson2.htm#part3");
  // Without a position below the top to start from, the zero checked after html_go_top would prove
  // nothing.
  ASSERT_GT(viewer().verticalPosition(), 0);
  engine->DoCommand("html_go_top*html");
  EXPECT_EQ(viewer().verticalPosition(), 0);
  EXPECT_EQ(html("html").VertBar()->value(), 0);
}

TEST_F(ViewKeysTest, SelectAllAndCopyPutThePageTextOnTheClipboard) {
  // Emptied first, so text left by an earlier test cannot pass for the copied page.
  QGuiApplication::clipboard()->clear();
  engine->DoCommand("html_load*html*content\\short.htm//html_sel_all*html//html_copy*html");
  EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), "short");
  EXPECT_TRUE(viewer().hasFocus());
}

TEST_F(ViewKeysTest, SelectAllInDragScrollModeSelectsNothing) {
  // "bare" has drag scrolling on, unlike "html", and that mode is what keeps html_sel_all from
  // selecting.
  TSkHtml& bare = html("bare");
  bare.LoadPage("content\\short.htm");
  engine->DoCommand("html_sel_all*bare");
  EXPECT_FALSE(bare.Viewer()->hasSelection());
}

TEST_F(ViewKeysTest, CopyAndSelectAllOnAHiddenViewDoNothing) {
  QGuiApplication::clipboard()->setText("before");
  // The selection is made while the view still shows, so html_copy has text it could copy. That
  // "before" survives is then due to the hiding alone.
  engine->DoCommand("html_sel_all*html");
  engine->DoCommand("visible*html*false//html_copy*html");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  // The first selection outlives the hiding; it is cleared so that a new one from the hidden view
  // would be noticed.
  viewer().clearSelection();
  engine->DoCommand("html_sel_all*html");
  EXPECT_FALSE(viewer().hasSelection());
}

TEST_F(ViewKeysTest, CommandsOnAnUnknownViewShowTheLookupsError) {
  // "title" exists but is a label, so a lookup for a view reports it just like the unknown
  // "ghost". The second command still runs after the first has failed.
  engine->DoCommand("html_go_top*title//html_load*ghost*content\\short.htm");
  EXPECT_EQ(errors().mid(1), (QStringList{"view.txt\r\nGetComponent. Не найден контрол: title",
                                          "view.txt\r\nGetComponent. Не найден контрол: ghost"}));
}

TEST_F(ViewKeysTest, AMissingPageFromACommandIsReportedAndTheWalkGoesOn) {
  // The label command behind the failed load shows that the rest of the chain is carried out. The
  // message names the page as the command wrote it, not with its full path.
  engine->DoCommand("html_load*html*content\\gone.htm//label*title*дальше");
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Failure),
            QStringList{"Не найден файл (HtmlView): content\\gone.htm"});
  EXPECT_EQ(viewer().currentFile(), file("content\\lesson1.htm"));
  EXPECT_EQ(engine->Get<TSkLabel>("title")->text(), "дальше");
}

// Records the drags it is asked to start instead of moving the window.
class DragRecordingForm : public TSkForm {
public:
  int drags = 0;
  void DragMouseDown(Qt::MouseButton, const QPoint&) override { ++drags; }
};

class MovingViewTest : public DescribedViewTest {
protected:
  void SetUp() override {
    auto recording = std::make_unique<DragRecordingForm>();
    // The plain pointer is taken before ownership moves to form, and the recording form must be in
    // place before build() so that the views of moving.txt are made on it.
    recorder = recording.get();
    form = std::move(recording);
    build("moving.txt");
  }
  // Not owned: it is valid only as long as form holds the recording form.
  DragRecordingForm* recorder = nullptr;
};

TEST_F(MovingViewTest, OnlyTheKeyMoveMakesPressesDragTheWindowInsteadOfThePage) {
  TSkHtml& dragging = html("dragging");
  QTest::mousePress(dragging.Viewer(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(recorder->drags, 1);
  EXPECT_FALSE(dragging.Dragging());  // the window drag replaced the drag-scroll start
  // Ends the first press before the other view gets its own; the count must then stay at 1, as
  // "scrolling" lacks the key.
  QTest::mouseRelease(dragging.Viewer(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(html("scrolling").Viewer(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(recorder->drags, 1);
}

}  // namespace
