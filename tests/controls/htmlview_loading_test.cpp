// Loading pages, texts and fragments into the view from the textbook's files on disk:
// relative pictures and style sheets, anchors, and the page that is not found.
#include "HtmlViewFixture.h"

using namespace htmlview_test;

namespace {

using LoadingTest = HtmlViewTest;

TEST_F(LoadingTest, APageShowsItsCellColourItsPictureAndTheStyleSheetFromTheProgramFolder) {
  ASSERT_TRUE(view->LoadPage(QStringLiteral("content\\lesson1.htm")));
  const QImage page = shot();
  // style.css lies in the program's folder, not beside the page: the bare name is
  // taken there. It sets the body's margin to 0 and a yellow band 30 pixels high.
  EXPECT_TRUE(near(page.pixel(5, 5), Qt::yellow));
  EXPECT_TRUE(near(page.pixel(50, 50), Qt::red));    // the red cell under the band
  EXPECT_TRUE(near(page.pixel(120, 45), Qt::blue));  // the picture beside it, from content\img
  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_EQ(viewer().documentTitle(), QStringLiteral("Урок первый"));
}

TEST_F(LoadingTest, TheCurrentFileIsTheNameTakenAgainstTheFolderOfThePreviousPage) {
  view->LoadPage(QStringLiteral("content\\lesson1.htm"));
  EXPECT_EQ(viewer().currentFile(), AppDir() + QStringLiteral("content\\lesson1.htm"));
  // No content\content\sub\deep.htm exists beside the page: the name is taken against
  // the program's folder.
  ASSERT_TRUE(view->LoadPage(QStringLiteral("content\\sub\\deep.htm")));
  EXPECT_EQ(viewer().currentFile(), AppDir() + QStringLiteral("content\\sub\\deep.htm"));
  // Its picture "../img/green.png" climbs out of sub.
  EXPECT_TRUE(near(shot().pixel(10, 10), Qt::green));
}

TEST_F(LoadingTest, AnAnchorScrollsToItsPlaceAndAPageWithoutOneStartsAtTheTop) {
  view->LoadPage(QStringLiteral("content\\lesson2.htm#part3"));
  const int anchored = viewer().verticalPosition();
  EXPECT_GT(anchored, 1000);
  EXPECT_EQ(view->VertBar()->value(), anchored);
  view->LoadPage(QStringLiteral("content\\lesson1.htm"));
  EXPECT_EQ(viewer().verticalPosition(), 0);
  EXPECT_EQ(viewer().horizontalPosition(), 0);
}

TEST_F(LoadingTest, AMissingPageIsReportedAndLeavesPageHistoryAndPositionAsTheyWere) {
  view->LoadPage(QStringLiteral("content\\lesson1.htm"));
  view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  view->SetPagePos(300);
  const QStringList history = viewer().history();
  EXPECT_FALSE(view->LoadPage(QStringLiteral("content\\nothing.htm#x")));
  EXPECT_EQ(failures(), QStringList{QStringLiteral("Не найден файл (HtmlView): content\\nothing.htm")});
  EXPECT_EQ(viewer().currentFile(), AppDir() + QStringLiteral("content\\lesson2.htm"));
  EXPECT_EQ(viewer().history(), history);
  EXPECT_EQ(viewer().verticalPosition(), 300);
  EXPECT_EQ(view->VertBar()->value(), 300);
}

TEST_F(LoadingTest, AMissingPictureIsNoMessageAndTheRestOfThePageShows) {
  view->LoadText(
      QStringLiteral("<body style=\"margin:0\"><img src=\"content\\img\\none.png\" width=20 height=20>"
                     "<table cellspacing=0><tr><td width=50 height=50 bgcolor=red></td></tr></table>"
                     "</body>"));
  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_TRUE(near(shot().pixel(25, 40), Qt::red));
}

TEST_F(LoadingTest, AMissingStyleSheetIsTheStoresMessageAndThePageStillShows) {
  view->LoadText(QStringLiteral("<link rel=stylesheet href=\"gone.css\"><body bgcolor=red></body>"));
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Message).size(), 1);
  EXPECT_TRUE(dialogs->texts(platform::RecordingDialogs::Kind::Message).value(0).contains("gone.css"));
  EXPECT_TRUE(near(shot().pixel(100, 100), Qt::red));
}

TEST_F(LoadingTest, TextTakesItsPicturesFromTheProgramFolder) {
  view->LoadText(QStringLiteral("<body style=\"margin:0\"><img src=\"content/img/blue.png\"></body>"));
  EXPECT_TRUE(near(shot().pixel(20, 15), Qt::blue));
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(LoadingTest, LinesAreJoinedIntoOnePage) {
  view->LoadLines({QStringLiteral("<body style=\"margin:0\">"),
                   QStringLiteral("<table cellspacing=0><tr><td width=60 height=60 bgcolor=blue></td></tr>"),
                   QStringLiteral("</table></body>")});
  EXPECT_TRUE(near(shot().pixel(30, 30), Qt::blue));
}

// The fragment stands in the middle of a table as large as the view; an empty
// alignment centres it like "center".
TEST_F(LoadingTest, CenteredFragmentsSitWhereTheirAlignmentSays) {
  const QString square = QStringLiteral("<img src=\"content\\img\\blue.png\">");
  const auto inkColumn = [this] {
    const QImage page = shot();
    for (int x = 0; x < page.width(); ++x)
      for (int y = 0; y < page.height(); ++y)
        if (near(page.pixel(x, y), Qt::blue)) return x;
    return -1;
  };
  view->LoadCentered(square, QString());
  const int centred = inkColumn();
  EXPECT_NEAR(centred + 20, viewer().width() / 2, 12);
  view->LoadCentered(square, QStringLiteral("center"));
  EXPECT_EQ(inkColumn(), centred);
  view->LoadCentered(square, QStringLiteral("right"));
  EXPECT_GT(inkColumn(), viewer().width() - 70);
  view->LoadCentered(square, QStringLiteral("left"));
  EXPECT_LT(inkColumn(), 20);
}

// The table is as tall as the view, so the fragment stands halfway down it too.
TEST_F(LoadingTest, CenteredFragmentsStandHalfwayDownTheView) {
  view->LoadCentered(QStringLiteral("<img src=\"content\\img\\blue.png\">"), QString());
  const QImage page = shot();
  int top = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!near(page.pixel(x, y), Qt::blue)) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  ASSERT_GE(top, 0);
  EXPECT_NEAR((top + bottom) / 2, viewer().height() / 2, 6);
}

TEST_F(LoadingTest, ShowPictureShowsOnePictureAsThePageAndGivesItsResolvedName) {
  const QString resolved =
      view->ShowPicture(AppDir() + QStringLiteral("content\\lesson1.htm"), QStringLiteral("img\\blue.png"));
  EXPECT_EQ(resolved, AppDir() + QStringLiteral("content\\img\\blue.png"));
  const QImage page = shot();
  int blue = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) blue += near(page.pixel(x, y), Qt::blue);
  EXPECT_EQ(blue, 40 * 30);
}

}  // namespace
