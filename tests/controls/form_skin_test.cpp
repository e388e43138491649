// Themes, the frame's default look, the program's cursors and the splash window.
#include <gtest/gtest.h>
#include <QDirIterator>
#include <QProgressBar>
#include <QRegularExpression>

#include "controls/Cursors.h"
#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "controls/skSkin.h"
#include "controls/skSplash.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "resources/PackBytes.h"
#include "resources/uPack.h"
#include "support/TestSupport.h"

namespace {

// Program folder and user home are global settings. The fixture points them at the test data and
// at a scratch folder, where the theme cache is then written, and the destructor resets them so
// that later tests do not inherit them. The reset runs before `home` is destroyed and its
// directory removed.
class ThemeTest : public ::testing::Test {
protected:
  QTemporaryDir home;
  ThemeTest() {
    platform::setProgramFolder(testing_support::dataPath("forms"));
    platform::setUserHome(home.path());
  }
  ~ThemeTest() override {
    platform::setProgramFolder(QString());
    platform::setUserHome(QString());
  }
  // A file that cannot be opened gives empty bytes, so a cached picture that was not written
  // differs from an original that has content.
  static QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ThemeTest, PicturesBesideTheThemeAreMadeReachableForQt) {
  const QString sheet = LoadThemeSheet("themes\\blue.qss");
  // The raw string needs the `re` delimiter because the pattern itself contains a parenthesis
  // followed by a quote. Group 1 captures the path inside url("...").
  const QRegularExpression url(R"re(TSkCaptionBar \{ background: url\("([^"]+)"\); \})re");
  const QRegularExpressionMatch m = url.match(sheet);
  ASSERT_TRUE(m.hasMatch()) << sheet.toStdString();
  const QString cached = m.captured(1);
  // The sheet writes paths with forward slashes, so the folder is converted before the prefixes
  // are compared.
  EXPECT_TRUE(cached.startsWith(QDir::fromNativeSeparators(platform::programDataFolder())));
  EXPECT_EQ(bytesOf(cached), bytesOf(testing_support::dataPath("forms/themes/caption.png")));
  // A picture that is nowhere leaves Qt nothing to read.
  EXPECT_TRUE(sheet.contains(R"re(color: url("");)re"));
  EXPECT_TRUE(sheet.contains(R"re(TSkFrame[themeObject="caption_blue"])re"));
}

TEST_F(ThemeTest, AThemeThatCannotBeReadIsEmpty) {
  EXPECT_TRUE(LoadThemeSheet("themes\\none.qss").isEmpty());
}

TEST_F(ThemeTest, ASkinListsEachThemeFileOnceWhateverItsFolderAndCase) {
  QWidget form;
  TSkSkin skin(form);
  EXPECT_FALSE(skin.AddTheme(QString()));
  EXPECT_TRUE(skin.AddTheme("themes\\blue.qss"));
  // Themes are told apart by file name alone, ignoring folder and case, so this counts as blue.qss
  // again and is refused. The entry keeps the path it was first added with, as the ThemeFile check
  // below shows.
  EXPECT_FALSE(skin.AddTheme("other\\BLUE.QSS"));
  ASSERT_EQ(skin.Themes.size(), 1u);
  EXPECT_EQ(skin.Themes[0].ThemeName, "blue.qss");
  ASSERT_NE(skin.FindTheme("x\\Blue.qss"), nullptr);
  EXPECT_EQ(skin.FindTheme("x\\Blue.qss")->ThemeFile(), "themes\\blue.qss");
  EXPECT_EQ(skin.FindTheme("green.qss"), nullptr);
}

TEST_F(ThemeTest, TheThemeStylesTheFormOverTheDefaultLook) {
  TSkForm form;
  EXPECT_EQ(form.styleSheet(), DefaultFrameLook());
  TSkTheme theme(form);
  const TSkThemeLink link("themes\\blue.qss");
  theme.SetThemeLink(link);
  // The default look comes first and the theme after it, because between style sheet rules of
  // equal weight the later one wins. Apply, further down, gives a single control the theme's sheet
  // alone.
  EXPECT_TRUE(form.styleSheet().startsWith(DefaultFrameLook()));
  EXPECT_TRUE(form.styleSheet().endsWith(link.StyleSheet()));
  EXPECT_EQ(theme.ThemeFile(), "themes\\blue.qss");
  QWidget control;
  link.Apply(control);
  EXPECT_EQ(control.styleSheet(), link.StyleSheet());
}

// Every file under `folder`, relative to it.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  // The Hidden flag is needed for names that start with a dot, such as .bashrc; without it such a
  // file would go unnoticed.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  // Directory iteration has no fixed order, so both lists are sorted before they are compared.
  files.sort();
  return files;
}

// Every case compares the complete list of files under the scratch folder, so a file written
// anywhere in it, and not only at the expected spot, makes the case fail.
TEST(ThemeCacheTest, NamesInTheArchiveNeverPlaceAFileOutsideTheCache) {
  struct Case {
    const char* skin;  // the theme file as a description names it
    std::vector<pack_bytes::Entry> pack;
    QStringList cached;  // what lands in the cache
  };
  // `climb` names a picture beside the theme, so the upward steps come from the theme's own name.
  // `deep` carries them in the url itself.
  const QByteArray climb = "QWidget { background: url(.bashrc); }";
  const QByteArray deep = "QWidget { background: url(..\\..\\..\\..\\..\\.bashrc); }";
  // The empty lists mean that no picture may be cached. Only the last case has one: seen from
  // skin\t.qss, ..\img\a.png is the pack's entry img\a.png, and it is stored as skin/img/a.png
  // below the cache folder.
  const Case cases[] = {
      {"..\\..\\..\\..\\t.qss", {{"..\\..\\..\\..\\t.qss", climb}, {"..\\..\\..\\..\\.bashrc", "evil"}}, {}},
      {"../../../../t.qss", {{"../../../../t.qss", climb}, {"../../../../.bashrc", "evil"}}, {}},
      {"..\\../..\\../t.qss", {{"..\\../..\\../t.qss", climb}, {"..\\..\\..\\..\\.bashrc", "evil"}}, {}},
      {"t.qss", {{"t.qss", deep}, {"..\\..\\..\\..\\..\\.bashrc", "evil"}}, {}},
      {"skin\\t.qss", {{"skin\\t.qss", deep}, {"..\\..\\..\\..\\.bashrc", "evil"}}, {}},
      {"t.qss", {{"t.qss", "QWidget { background: url(/etc/hostname); }"}}, {}},
      {"skin\\t.qss",
       {{"skin\\t.qss", "QWidget { background: url(..\\img\\a.png); }"}, {"img\\a.png", "png"}},
       {"skin/img/a.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    // The home lies deep enough that four steps up from the cache stay in the scratch folder.
    QTemporaryDir scratch;
    const QString home = scratch.filePath("x/y/home"), book = scratch.filePath("book");
    // Made beforehand because on some systems a path that climbs through a missing folder simply
    // fails. The upward steps would then lead nowhere for the wrong reason, and the test would
    // prove nothing.
    QDir().mkpath(home + "/tamiron/skin");  // the cache that earlier starts made
    platform::setProgramFolder(book);
    platform::setUserHome(home);
    platform::ScopedRecordingDialogs dialogs;
    ASSERT_TRUE(
        OpenPack(testing_support::writeFile(scratch, "book/interface.dat", pack_bytes::archive(c.pack))));
    {
      // The inner block destroys the skin and the form before ClosePack shuts the archive their
      // theme was read from.
      QWidget form;
      TSkSkin skin(form);
      ASSERT_TRUE(skin.AddTheme(ResolveAppPath(c.skin)));
      // A theme whose name climbs is still read from the archive; only its picture is withheld. An
      // absolute path must not survive in the finished sheet either.
      EXPECT_FALSE(skin.Themes[0].Link->StyleSheet().isEmpty());
      EXPECT_FALSE(skin.Themes[0].Link->StyleSheet().contains("/etc/"));
    }
    ClosePack();
    // The archive itself is the one file that is there in all cases; whatever else is found has to
    // be listed in `cached`.
    QStringList expected = {"book/interface.dat"};
    for (const QString& file : c.cached) expected << "x/y/home/tamiron/" + file;
    expected.sort();
    EXPECT_EQ(FilesUnder(scratch.path()).join(", ").toStdString(), expected.join(", ").toStdString());
    platform::setProgramFolder(QString());
    platform::setUserHome(QString());
  }
}

TEST(DefaultLookTest, NamesEveryPartOfTheFrameAndItsGlyphs) {
  const QString look = DefaultFrameLook();
  for (const char* part :
       {"TSkFrame", "TSkCaptionBar", "QLabel#skCaptionText", "#skSystemMenuButton", "#skHelpButton",
        "#skMinimizeButton", "#skMaximizeButton", "#skRestoreButton", "#skCloseButton"})
    EXPECT_TRUE(look.contains(QString::fromLatin1(part))) << part;
  TSkForm form;
  // Showing the form polishes its widgets, so what the style sheet sets is in place before the
  // icons are read.
  form.show();
  EXPECT_FALSE(form.Frame->Button(TSkFrame::biClose)->icon().isNull());
  EXPECT_FALSE(form.Frame->Button(TSkFrame::biSystemMenu)->icon().isNull());
}

TEST(DefaultLookTest, TheStateGlyphsAreLightStrokesWithNothingDarkInThem) {
  // A dark pixel in a glyph shows as a blot on the caption bar.
  DefaultFrameLook();
  for (const char* name : {"minimize", "maximize", "restore", "close"}) {
    const QImage glyph = QImage(QString(":/skin/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(glyph.size(), QSize(16, 16)) << name;
    int strokes = 0;
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x) {
        const QColor c = glyph.pixelColor(x, y);
        // Nearly transparent pixels are passed over, since their colour cannot be seen. The rest
        // must be light, soft edges included.
        if (c.alpha() < 16) continue;
        EXPECT_GT(c.lightness(), 200) << name << " at " << x << "," << y;
        // Only almost opaque pixels count as stroke, so a blank or very faint glyph fails the
        // check after the loops.
        if (c.alpha() > 200) ++strokes;
      }
    EXPECT_GT(strokes, 10) << name;
  }
}

TEST(DefaultLookTest, AStyleSheetSetsTheBorderWidthAndTheCaptionHeight) {
  TSkForm form;
  form.resize(300, 200);
  form.setStyleSheet(
      DefaultFrameLook() +
      "TSkFrame { qproperty-BorderWidth: 9; } TSkCaptionBar { min-height: 40px; border: none; }");
  // Values given as qproperty- in a sheet are applied when the widget is polished, so this has to
  // come before Arrange, which lays the form out with them.
  form.ensurePolished();
  form.Arrange();
  EXPECT_EQ(form.Frame->BorderWidth(), 9);
  // The border takes 9 on each side: 300 - 18 = 282 wide. The top is 9 + 40 = 49, and the height
  // is 200 - 49 - 9 = 142. "border: none" keeps the caption bar at exactly 40.
  EXPECT_EQ(form.ClientArea()->geometry(), QRect(9, 49, 282, 142));
}

TEST(CursorTest, TheProgramsOwnCursorsArePictures) {
  for (const int n : {140, 141, 142, 143, 144}) {
    const QCursor cursor = CursorOf(n);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << n;
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << n;
  }
  // The size check above would also pass if both numbers gave the same picture, so the two zoom
  // cursors are compared directly.
  EXPECT_NE(CursorOf(crZoomIn).pixmap().toImage(), CursorOf(crZoomOut).pixmap().toImage());
}

// Names are matched without regard to case, and a number may stand in for a name: "-21" gives the
// same shape as crHandPoint. Unknown input differs by kind: the number 5 falls back to the arrow,
// while an unknown name or an empty text gives no cursor at all.
TEST(CursorTest, NamesAndClassicNumbersGiveThePlatformsCursors) {
  const struct {
    const char* text;
    Qt::CursorShape shape;
  } cases[] = {
      {"crHandPoint", Qt::PointingHandCursor},
      {"CRHOURGLASS", Qt::WaitCursor},
      {"crDefault", Qt::ArrowCursor},
      {"crIBeam", Qt::IBeamCursor},
      {"crSizeWE", Qt::SizeHorCursor},
      {"crNo", Qt::ForbiddenCursor},
      {"-21", Qt::PointingHandCursor},
      {"-11", Qt::WaitCursor},
      {"0", Qt::ArrowCursor},
      {"5", Qt::ArrowCursor},
      {"143", Qt::BitmapCursor},
  };
  for (const auto& c : cases) {
    const std::optional<QCursor> cursor = CursorFromText(QString::fromLatin1(c.text));
    ASSERT_TRUE(cursor) << c.text;
    EXPECT_EQ(cursor->shape(), c.shape) << c.text;
  }
  EXPECT_FALSE(CursorFromText("crSomething"));
  EXPECT_FALSE(CursorFromText(""));
}

TEST(SplashTest, TakesThePicturesSizeAndMakesItsBarOnce) {
  TSkSplash splash;
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  splash.SetBitmap(picture);
  EXPECT_EQ(splash.size(), QSize(120, 80));
  EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  // No bar exists until EnsureBar is first called; later calls return that same bar.
  EXPECT_EQ(splash.Bar(), nullptr);
  QProgressBar* bar = splash.EnsureBar();
  EXPECT_EQ(splash.EnsureBar(), bar);
  EXPECT_EQ(bar->value(), 0);
  splash.ShowNow();
  EXPECT_TRUE(splash.isVisible());
  // The bar has been made by now, yet this spot near the lower right corner must still show the
  // picture.
  EXPECT_EQ(splash.grab().toImage().pixelColor(110, 70), QColor(Qt::darkBlue));
}

}  // namespace
