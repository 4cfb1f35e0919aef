#include "editors/list_editing.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

class ListEditing : public AppTest {
protected:
  ComponentList& list = app.model.frmDefineHW.lstHWList;

  void Fill(int count) {
    for (int i = 0; i < count; ++i) list.AddItem("L" + std::to_string(i));
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.Line(i));
    return lines;
  }
};

TEST_F(ListEditing, AddToAnEmptyListSelectsTheNewLine) {
  AddListLine(host, list, "A");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(ListEditing, SuccessiveAddsStackUpInFrontOfTheSelection) {
  for (const char* line : {"A", "B", "C"}) AddListLine(host, list, line);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(ListEditing, AddGoesInFrontOfTheSelectedLineAndKeepsTheScrollPosition) {
  Fill(5);
  list.SetListIndex(3);
  list.SetTopIndex(2);
  AddListLine(host, list, "new");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"L0", "L1", "L2", "new", "L3", "L4"}));
  EXPECT_EQ(list.ListIndex(), 3);
  EXPECT_EQ(list.TopIndex(), 2);
}

TEST_F(ListEditing, ReplaceKeepsSelectionAndScrollPosition) {
  Fill(5);
  list.SetListIndex(2);
  list.SetTopIndex(1);
  ReplaceListLine(host, list, "new");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"L0", "L1", "new", "L3", "L4"}));
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.TopIndex(), 1);
  EXPECT_EQ(host.beeps, 0);
}

struct DeleteCase {
  const char* name;
  int lines;
  int selected;
  int selectedAfter;
};

class DeleteListLineCases : public ListEditing, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteListLineCases, SelectsTheLineThatFollowedOrTheNewLast) {
  Fill(GetParam().lines);
  list.SetListIndex(static_cast<std::int16_t>(GetParam().selected));
  DeleteListLine(host, list);
  EXPECT_EQ(list.ListCount(), GetParam().lines - 1);
  EXPECT_EQ(list.ListIndex(), GetParam().selectedAfter);
  if (GetParam().selectedAfter >= 0) {
    const int followed = GetParam().selected < GetParam().lines - 1 ? GetParam().selected + 1 : GetParam().selected - 1;
    EXPECT_EQ(list.Text(), "L" + std::to_string(followed));
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, DeleteListLineCases,
                         ::testing::Values(DeleteCase{"Middle", 5, 2, 2}, DeleteCase{"Last", 5, 4, 3},
                                           DeleteCase{"First", 5, 0, 0}, DeleteCase{"Only", 1, 0, -1}),
                         CaseName);

TEST_F(ListEditing, ReplaceAndDeleteWithoutSelectionBeepAndChangeNothing) {
  Fill(2);
  ReplaceListLine(host, list, "new");
  DeleteListLine(host, list);
  EXPECT_EQ(host.beeps, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"L0", "L1"}));
}

TEST_F(ListEditing, FullListRefusesAnAddWithTheBeep) {
  Fill(ComponentList::kMaxLines);
  AddListLine(host, list, "one too many");
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(list.ListCount(), ComponentList::kMaxLines);
}

TEST_F(ListEditing, ClearListAsksAndClearsOnlyOnYes) {
  Fill(3);
  host.answers = {Answer::No, Answer::Yes};
  ClearList(app.session, list, "Hardware");
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_FALSE(app.model.DataModified) << "No recalculates nothing";
  ClearList(app.session, list, "Hardware");
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_TRUE(app.model.DataModified);
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[0].title, "Clear List ?");
  EXPECT_EQ(host.boxes[0].text, "Do you want to remove all Hardware information");
  EXPECT_EQ(host.boxes[0].buttons, Buttons::YesNo);
}

}  // namespace
}  // namespace tolvane
