// The history of pages loaded by file name: newest first, at most its maximum, with
// titles, an index that shows its entry, and a signal on every change.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "HtmlTestSupport.h"
#include "platform/Dialogs.h"

using html_testing::ShownViewer;

namespace {

QString pageName(int n) {
  return QStringLiteral("content\\page%1.htm").arg(n);
}
// The absolute form in which the viewer reports a page: a load of content\page3.htm is expected in
// history() as C:\App\content\page3.htm.
QString fullName(int n) {
  return QStringLiteral("C:\\App\\content\\page%1.htm").arg(n);
}
QString title(int n) {
  return QStringLiteral("Страница %1").arg(n);
}

class HtmlHistory : public ::testing::Test {
protected:
  void SetUp() override {
    // One page more than the twenty that the history keeps when no maximum is set. A hundred
    // paragraphs make a page tall enough to be scrolled to 700.
    for (int n = 1; n <= 21; ++n)
      v.source->addText(pageName(n), QStringLiteral("<title>%1</title>").arg(title(n)) +
                                         QStringLiteral("<p>строка</p>").repeated(100));
  }
  void load(int from, int to) {
    // A failed ASSERT leaves just this helper: the remaining loads are skipped, but the calling
    // test runs on with a shorter history.
    for (int n = from; n <= to; ++n) ASSERT_TRUE(v.viewer->loadFile(pageName(n)));
  }

  // Declared before the viewer, so it is constructed first and destroyed last, and covers the
  // viewer's whole life.
  platform::ScopedRecordingDialogs dialogs;
  ShownViewer v;
};

TEST_F(HtmlHistory, TwentyOneLoadsKeepTheNewestTwentyNewestFirst) {
  load(1, 21);
  ASSERT_EQ(v.viewer->historyCount(), 20);
  EXPECT_EQ(v.viewer->history().first(), fullName(21));
  EXPECT_EQ(v.viewer->history().last(), fullName(2));
  EXPECT_FALSE(v.viewer->history().contains(fullName(1)));
  EXPECT_EQ(v.viewer->titleHistory().first(), title(21));
  // Titles run parallel to the file names, so position 5 counts from the newest: 21 - 5 = 16.
  EXPECT_EQ(v.viewer->titleHistory().at(5), title(16));
  EXPECT_EQ(v.viewer->historyIndex(), 0);
}

TEST_F(HtmlHistory, TheMaximumCanBeChanged) {
  v.viewer->setHistoryMaxCount(3);
  load(1, 5);
  EXPECT_EQ(v.viewer->history(), QStringList({fullName(5), fullName(4), fullName(3)}));
  // Lowering the maximum trims the existing list at once, from its oldest end, without waiting for
  // the next load.
  v.viewer->setHistoryMaxCount(2);
  EXPECT_EQ(v.viewer->history(), QStringList({fullName(5), fullName(4)}));
}

TEST_F(HtmlHistory, SettingTheIndexShowsThatEntry) {
  load(1, 3);
  QSignalSpy changes(v.viewer.get(), &platform::HtmlViewer::historyChanged);
  // After loads 1, 2, 3 the newest page is at index 0, so index 2 is page 1.
  v.viewer->setHistoryIndex(2);
  EXPECT_EQ(v.viewer->historyIndex(), 2);
  EXPECT_EQ(v.viewer->currentFile(), fullName(1));
  EXPECT_EQ(v.viewer->documentTitle(), title(1));
  EXPECT_EQ(v.viewer->history(), QStringList({fullName(3), fullName(2), fullName(1)}))
      << "going back adds nothing";
  EXPECT_EQ(changes.count(), 1);
  v.viewer->setHistoryIndex(1);
  EXPECT_EQ(v.viewer->currentFile(), fullName(2));
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(HtmlHistory, AnIndexOutsideTheListOrEqualToTheCurrentOneIsIgnored) {
  load(1, 3);
  v.viewer->setHistoryIndex(1);
  // The spies are attached after the valid index change above, so they count just what the loop
  // causes.
  QSignalSpy changes(v.viewer.get(), &platform::HtmlViewer::historyChanged);
  QSignalSpy progress(v.viewer.get(), &platform::HtmlViewer::progress);
  // With three entries the valid range is 0 to 2: -1 and 3 lie just outside it, 99 far outside,
  // and 1 is the current index.
  for (int index : {-1, 3, 99, 1}) {
    v.viewer->setHistoryIndex(index);
    EXPECT_EQ(v.viewer->historyIndex(), 1) << index;
    EXPECT_EQ(v.viewer->currentFile(), fullName(2)) << index;
  }
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(progress.count(), 0) << "nothing was loaded again";
}

TEST_F(HtmlHistory, ComingBackRestoresWhereThePageWasLeft) {
  load(1, 1);
  v.viewer->setVerticalPosition(700);
  load(2, 2);
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
  // Page 2 took index 0 when it was loaded, which moved page 1 to index 1.
  v.viewer->setHistoryIndex(1);
  EXPECT_EQ(v.viewer->verticalPosition(), 700);
  // Leaving the page a second time from 300 must overwrite the 700 stored earlier.
  v.viewer->setVerticalPosition(300);
  v.viewer->setHistoryIndex(0);
  v.viewer->setHistoryIndex(1);
  EXPECT_EQ(v.viewer->verticalPosition(), 300);
}

TEST_F(HtmlHistory, ANewPageAfterGoingBackDropsTheNewerEntries) {
  load(1, 3);
  // From page 1 at index 2, pages 2 and 3 are the newer entries. The next load discards both and
  // puts page 4 in front of page 1.
  v.viewer->setHistoryIndex(2);
  load(4, 4);
  EXPECT_EQ(v.viewer->history(), QStringList({fullName(4), fullName(1)}));
  EXPECT_EQ(v.viewer->historyIndex(), 0);
}

TEST_F(HtmlHistory, LoadingTheCurrentFileAgainAddsNoEntry) {
  load(1, 2);
  QSignalSpy changes(v.viewer.get(), &platform::HtmlViewer::historyChanged);
  // The reload leaves the two entries alone but still sends the signal once.
  ASSERT_TRUE(v.viewer->loadFile(pageName(2)));
  EXPECT_EQ(v.viewer->historyCount(), 2);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(HtmlHistory, EveryLoadByNameSignalsAChange) {
  QSignalSpy changes(v.viewer.get(), &platform::HtmlViewer::historyChanged);
  load(1, 4);
  EXPECT_EQ(changes.count(), 4);
}

TEST_F(HtmlHistory, AnEntryWhoseFileIsGoneIsReportedAndLeavesTheViewAsItWas) {
  load(1, 2);
  // Removed after it entered the history, so the entry outlives its file and going back has to
  // fail.
  v.source->remove(fullName(1));
  v.viewer->setHistoryIndex(1);
  // The index must not stay on an entry that could not be loaded, or it would disagree with the
  // page still shown.
  EXPECT_EQ(v.viewer->historyIndex(), 0);
  EXPECT_EQ(v.viewer->currentFile(), fullName(2));
  EXPECT_EQ(v.viewer->documentTitle(), title(2));
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Failure),
            QStringList{QStringLiteral("Не найден файл (HtmlView): ") + fullName(1)});
}

}  // namespace
