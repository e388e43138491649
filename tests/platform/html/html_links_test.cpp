// Clicking links: the owner hears the raw href first; what it leaves unhandled the
// viewer follows itself. A click needs the same link under press and release.
#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>

#include "HtmlTestSupport.h"
#include "platform/Dialogs.h"

using html_testing::near;
using html_testing::pixel;
using html_testing::ShownViewer;

namespace {

// Each link on a 40-pixel row of its own, from the top of the page.
const char* const kLinks[] = {"$go_examen*1", "lesson2.htm#part3", "pics/a.JPG", "notes.doc",
                              "#bottom",      "pics/b.jpeg",       "other.html"};

// Ten pixels below the top of the row and 12 from the left edge, which falls on the link text: row
// 4 gives (12, 170). These are widget coordinates, so they match the rows just while the index
// page is shown unscrolled.
QPoint linkPoint(int row) {
  return QPoint(12, row * 40 + 10);
}

// Loads an index page with one link per row and records the hrefs its handler receives. The
// handler's answer comes from a flag that is false at first, so a test that does nothing more sees
// the viewer follow links itself.
class HtmlLinks : public ::testing::Test {
protected:
  void SetUp() override {
    // Without the zero margin the first row would not start at y = 0 and the arithmetic of
    // linkPoint would miss the links.
    QString page = QStringLiteral("<body style=\"margin:0;font-size:16px\">");
    for (const char* href : kLinks)
      page += QStringLiteral("<div style=\"height:40px\"><a href=\"%1\">ССЫЛКА</a></div>")
                  .arg(QLatin1String(href));
    // The filler pushes the anchor far below the visible part, so a jump to it shows up as a large
    // vertical position.
    page +=
        QStringLiteral("<p>строка</p>").repeated(150) + QStringLiteral("<a name=\"bottom\"></a><p>низ</p>");
    v.source->addText(QStringLiteral("content\\index.htm"), page);
    // The heading has text on both sides: the part above makes reaching it a real scroll, the part
    // below leaves room to bring it up in the view.
    v.source->addText(
        QStringLiteral("content\\lesson2.htm"),
        QStringLiteral("<title>Урок 2</title>") + QStringLiteral("<p>строка</p>").repeated(100) +
            QStringLiteral("<h2 id=\"part3\">Часть 3</h2>") + QStringLiteral("<p>строка</p>").repeated(100));
    v.source->addText(QStringLiteral("content\\other.html"), QStringLiteral("<title>Другая</title>"));
    v.source->add(QStringLiteral("content\\pics\\a.JPG"),
                  html_testing::pictureBytes(QSize(30, 30), Qt::red, "JPEG"));
    v.source->add(QStringLiteral("content\\pics\\b.jpeg"),
                  html_testing::pictureBytes(QSize(30, 30), Qt::blue));
    // A fatal failure in SetUp keeps the test body from running, so no test clicks on a page that
    // did not load.
    ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("content\\index.htm")));
    // The flag is read at the moment of the click, so a test can still change the answer after
    // SetUp.
    v.viewer->setHotSpotClickHandler([this](const QString& href) {
      clicked << href;
      return handled;
    });
  }
  void click(int row) { QTest::mouseClick(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, linkPoint(row)); }

  platform::ScopedRecordingDialogs dialogs;
  ShownViewer v;
  QStringList clicked;
  bool handled = false;
};

TEST_F(HtmlLinks, TheHandlerGetsTheHrefAsWritten) {
  // Claiming the clicks keeps the index page in place. Otherwise row 1 would load another page and
  // the later points would no longer hit their links.
  handled = true;
  for (int row = 0; row < int(std::size(kLinks)); ++row) click(row);
  QStringList expected;
  for (const char* href : kLinks) expected << QString::fromLatin1(href);
  EXPECT_EQ(clicked, expected);
}

TEST_F(HtmlLinks, AHandledClickIsTheEndOfIt) {
  handled = true;
  // The rows include page, picture and anchor links, so an unchanged file, position and history
  // show that none of these kinds was followed.
  for (int row = 0; row < int(std::size(kLinks)); ++row) click(row);
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\index.htm"));
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
  EXPECT_EQ(v.viewer->historyCount(), 1);
}

TEST_F(HtmlLinks, AnUnhandledPageLinkIsLoadedAgainstTheCurrentFileAtItsAnchor) {
  click(1);
  // The href is relative to the folder of index.htm, hence content\. The fragment is not part of
  // the reported file name; it shows in the position checked below.
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\lesson2.htm"));
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("Урок 2"));
  EXPECT_GT(v.viewer->verticalPosition(), 1000);
  EXPECT_EQ(v.viewer->historyCount(), 2);
}

TEST_F(HtmlLinks, AnUnhandledHtmlLinkIsLoadedToo) {
  click(6);
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("Другая"));
}

TEST_F(HtmlLinks, AnUnhandledAnchorLinkJumpsWithinThePage) {
  click(4);
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\index.htm"));
  EXPECT_GT(v.viewer->verticalPosition(), 2000);
  // The one entry is index.htm from SetUp: a jump inside the page adds none.
  EXPECT_EQ(v.viewer->historyCount(), 1);
}

TEST_F(HtmlLinks, AnUnhandledPictureLinkShowsThePictureAsAPage) {
  struct Case {
    int row;
    const char* file;
    QColor colour;
  };
  // The two cases cover an upper-case extension and the longer .jpeg spelling.
  for (const Case& c : {Case{2, "C:\\App\\content\\pics\\a.JPG", Qt::red},
                        Case{5, "C:\\App\\content\\pics\\b.jpeg", Qt::blue}}) {
    // The previous case left a picture page on view, so the index page has to come back before the
    // next row can be clicked.
    v.viewer->loadFile(QStringLiteral("content\\index.htm"));
    click(c.row);
    EXPECT_EQ(v.viewer->currentFile(), QString::fromLatin1(c.file));
    const QImage shot = v.shot();
    const QRect picture = html_testing::inkBox(shot);
    EXPECT_EQ(picture.size(), QSize(30, 30)) << c.file;
    // JPEG is lossy, so the colour is compared with a tolerance, and at the centre of the picture.
    EXPECT_TRUE(near(pixel(shot, picture.center().x(), picture.center().y()), c.colour)) << c.file;
  }
}

TEST_F(HtmlLinks, OtherUnhandledLinksAreIgnored) {
  // Rows 0 and 3 are a command-like href and a .doc file, which are neither page, picture nor
  // anchor. Ignoring them includes raising no dialog.
  click(0);
  click(3);
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\index.htm"));
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(HtmlLinks, WithoutAHandlerTheViewerFollowsLinksItself) {
  // Passing nullptr takes out the handler installed by SetUp, so a click must work with no handler
  // to ask.
  v.viewer->setHotSpotClickHandler(nullptr);
  click(1);
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\lesson2.htm"));
}

TEST_F(HtmlLinks, PressingOneLinkAndReleasingOverAnotherOrBesideIsNoClick) {
  // Three pairs: from one link to another, from a link to the empty space beside row 0, and from
  // that space to a link. Checking the release point alone would let the first and last through,
  // checking the press point alone the first two.
  QTest::mousePress(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, linkPoint(1));
  QTest::mouseRelease(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, linkPoint(6));
  QTest::mousePress(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, linkPoint(1));
  QTest::mouseRelease(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
  QTest::mousePress(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
  QTest::mouseRelease(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, linkPoint(1));
  EXPECT_TRUE(clicked.isEmpty());
  EXPECT_EQ(v.viewer->currentFile(), QStringLiteral("C:\\App\\content\\index.htm"));
}

TEST_F(HtmlLinks, AHandlerMayLoadAnotherPageDuringTheClick) {
  // The handler replaces the very page whose link is being clicked, so after it returns the viewer
  // must not rely on anything belonging to the old document.
  v.viewer->setHotSpotClickHandler([this](const QString&) {
    v.viewer->loadFile(QStringLiteral("content\\other.html"));
    return true;
  });
  click(0);
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("Другая"));
  // Runs the hover handling once more, now on the new page, where a link remembered from the
  // replaced page would be touched. Getting through it is the check.
  QTest::mouseMove(v.viewer.get(), QPoint(20, 20));
}

TEST_F(HtmlLinks, ThePointerOverALinkIsReportedWithAHandCursor) {
  QSignalSpy covered(v.viewer.get(), &platform::HtmlViewer::hotSpotCovered);
  QTest::mouseMove(v.viewer.get(), linkPoint(1));
  ASSERT_EQ(covered.count(), 1);
  EXPECT_EQ(covered.last().at(0).toString(), QStringLiteral("lesson2.htm#part3"));
  EXPECT_EQ(v.viewer->cursor().shape(), Qt::PointingHandCursor);
  // Three pixels further along the same link: the signal marks a change of link, not each
  // movement.
  QTest::mouseMove(v.viewer.get(), linkPoint(1) + QPoint(3, 0));
  EXPECT_EQ(covered.count(), 1) << "still the same link";
  QTest::mouseMove(v.viewer.get(), QPoint(400, 10));
  ASSERT_EQ(covered.count(), 2);
  // Leaving the link is reported through the same signal, with an empty href.
  EXPECT_EQ(covered.last().at(0).toString(), QString());
  EXPECT_EQ(v.viewer->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HtmlLinks, MouseEventsReachTheOwner) {
  std::vector<std::pair<QEvent::Type, QPoint>> seen;
  // One recorder serves the three signals, so the list also proves the order in which they arrive.
  // The positions are in the viewer's own coordinates.
  auto record = [&](QMouseEvent* e) { seen.emplace_back(e->type(), e->position().toPoint()); };
  QObject::connect(v.viewer.get(), &platform::HtmlViewer::mousePressed, record);
  QObject::connect(v.viewer.get(), &platform::HtmlViewer::mouseMoved, record);
  QObject::connect(v.viewer.get(), &platform::HtmlViewer::mouseReleased, record);
  QTest::mousePress(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  QTest::mouseMove(v.viewer.get(), QPoint(310, 320));
  QTest::mouseRelease(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(310, 320));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(QEvent::MouseButtonPress, QPoint(300, 300)));
  EXPECT_EQ(seen[1], std::make_pair(QEvent::MouseMove, QPoint(310, 320)));
  EXPECT_EQ(seen[2], std::make_pair(QEvent::MouseButtonRelease, QPoint(310, 320)));
}

TEST_F(HtmlLinks, ARightClickPopsUpTheOwnersMenu) {
  QMenu menu;
  menu.addAction(QStringLiteral("Копировать"));
  v.viewer->setContextMenu(&menu);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), v.viewer->mapToGlobal(QPoint(50, 50)));
  // sendEvent returns when the event has been handled, so the menu must open without blocking, as
  // QMenu::popup does. With QMenu::exec the test would stand here until the menu closed.
  QCoreApplication::sendEvent(v.viewer.get(), &event);
  EXPECT_TRUE(menu.isVisible());
  menu.close();
}

}  // namespace
