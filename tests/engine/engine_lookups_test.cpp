// Finding objects by name, by kind and by action.
#include <gtest/gtest.h>
#include <QLabel>
#include "engine/EngineTestTypes.h"

using namespace engine_test;

namespace {

// The constructor builds lookups.txt, so each test starts with the same six objects and no test
// calls build() itself.
class LookupTest : public EngineTest {
protected:
  LookupTest() { build("lookups.txt"); }
};

TEST_F(LookupTest, ObjectsAreListedByKindAndAllInCreationOrder) {
  EXPECT_EQ(names(TSkKind::AllObjects), QStringList({"html", "Panel1", "inner", "sp1", "sp2", "combo"}));
  // The object called html is a button, so it is listed here and the Htmls list below is empty:
  // the kind decides, not the name.
  EXPECT_EQ(names(TSkKind::Buttons), QStringList({"html", "inner"}));
  EXPECT_EQ(names(TSkKind::SpeedButtons), QStringList({"sp1", "sp2"}));
  EXPECT_TRUE(engine->List(TSkKind::Htmls).isEmpty());
}

TEST_F(LookupTest, NamesAreFoundWhateverTheirCase) {
  EXPECT_EQ(engine->GetControl("HTML")->objectName(), "html");
  EXPECT_EQ(engine->GetComponent("panel1", TSkKind::Panels)->objectName(), "Panel1");
  EXPECT_NE(engine->Get<QToolButton>("SP2"), nullptr);
  EXPECT_NE(engine->Get<QComboBox>("combo"), nullptr);
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(LookupTest, AMissingNameShowsTheLookupsErrorWhileShowErrors) {
  EXPECT_EQ(engine->GetControl("nothing"), nullptr);
  // The object html exists, but not among the panels. A wrong kind counts as not found, just as an
  // unknown name does.
  EXPECT_EQ(engine->GetComponent("html", TSkKind::Panels), nullptr);
  EXPECT_EQ(engine->Get<QToolButton>("html"), nullptr);
  EXPECT_EQ(errors(),
            QStringList({"lookups.txt\r\n" + QString::fromUtf8("GetControl. Не найден контрол: nothing"),
                         "lookups.txt\r\n" + QString::fromUtf8("GetComponent. Не найден контрол: html"),
                         "lookups.txt\r\n" + QString::fromUtf8("GetComponent. Не найден контрол: html")}));
  dialogs->shown.clear();
  // Switching the reports off changes only the dialogs; the lookups still return null.
  engine->ShowErrors = false;
  EXPECT_EQ(engine->GetControl("nothing"), nullptr);
  EXPECT_EQ(engine->GetComponent("nothing", TSkKind::Labels), nullptr);
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(LookupTest, TheFindLookupsNeverReport) {
  EXPECT_EQ(engine->FindControl("nothing"), nullptr);
  EXPECT_EQ(engine->FindComponent("html", TSkKind::Panels), nullptr);
  EXPECT_EQ(engine->Find<QToolButton>("html"), nullptr);
  // Find and GetControl give the same object, whatever the case of the name.
  EXPECT_EQ(engine->Find<QToolButton>("SP1"), engine->GetControl("sp1"));
  EXPECT_TRUE(dialogs->shown.empty());
}

// A class that no type of the registry lists has nothing to find.
TEST_F(LookupTest, AClassWithoutATypeFindsNothing) {
  EXPECT_EQ(engine->Find<QLabel>("html"), nullptr);
  EXPECT_EQ(engine->Get<QLabel>("html"), nullptr);
  // Two lookups but one report: Find stays silent and only Get reports.
  EXPECT_EQ(errors(),
            QStringList({"lookups.txt\r\n" + QString::fromUtf8("GetComponent. Не найден контрол: html")}));
}

TEST_F(LookupTest, ActionsAreMatchedOnTheirFirstFieldAndOptionallyTheRest) {
  // Both sp1 and sp2 have print as their first field. An empty second argument accepts any rest,
  // so the first one created is returned.
  EXPECT_EQ(engine->FindByAction<QToolButton>("PRINT", ""), engine->Get<QToolButton>("sp1"));
  EXPECT_EQ(engine->FindByAction<QToolButton>("print", "Page*2"), engine->Get<QToolButton>("sp2"));
  // The rest must match as a whole: "Page*2" finds sp2 in any case, but its beginning "page" finds
  // nothing.
  EXPECT_EQ(engine->FindByAction<QToolButton>("print", "page"), nullptr);
  EXPECT_EQ(engine->FindByAction<QToolButton>("zoom", ""), nullptr);
  EXPECT_EQ(engine->FindByAction<QComboBox>("Zoom"), engine->Get<QComboBox>("combo"));
  EXPECT_EQ(engine->FindByAction<QComboBox>("print"), nullptr);
  EXPECT_EQ(engine->FindByAction(TSkKind::Panels, "go", "second"), engine->GetControl("panel1"));
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(LookupTest, AFreedControlLeavesTheListsByItself) {
  // The control is deleted directly and the engine is not told, so a pointer kept in its lists
  // would dangle at the next lookup.
  delete engine->GetControl("inner");
  EXPECT_EQ(engine->GetControl("inner"), nullptr);
  EXPECT_EQ(engine->GetComponent("Panel1", TSkKind::Panels)->objectName(), "Panel1");
}

}  // namespace
