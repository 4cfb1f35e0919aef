#include "model/component_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

void Fill(ComponentList& list, int count) {
  for (int i = 0; i < count; ++i) list.AddItem("line " + std::to_string(i));
}

TEST(ComponentList, AppendingNeverSelects) {
  ComponentList list;
  Fill(list, 3);
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(list.TopIndex(), 0);
}

TEST(ComponentList, SelectionFollowsItsLineWhenOthersComeAndGo) {
  ComponentList list;
  Fill(list, 5);
  list.SetListIndex(2);
  list.AddItem("new", 1);
  EXPECT_EQ(list.ListIndex(), 3);
  EXPECT_EQ(list.Text(), "line 2");
  list.RemoveItem(0);
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.Text(), "line 2");
  list.AddItem("after", 4);
  EXPECT_EQ(list.Text(), "line 2");
}

TEST(ComponentList, AClickOnALineSelectsItBeforeTheHandlerRuns) {
  ComponentList list;
  Fill(list, 3);
  list.ClickLine(1);
  EXPECT_EQ(list.ListIndex(), 1);
  std::vector<std::string> seen;
  list.onClick = [&] { seen.push_back(list.Text()); };
  list.ClickLine(2);
  list.ClickLine(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"line 2", "line 2"}));
}

TEST(ComponentList, RemovingTheSelectedLineOrClearingLeavesNoSelection) {
  ComponentList list;
  Fill(list, 3);
  list.SetListIndex(1);
  list.RemoveItem(1);
  EXPECT_EQ(list.ListIndex(), -1);
  list.SetListIndex(0);
  list.SetTopIndex(1);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.TopIndex(), 0);
}

TEST(ComponentList, TopIndexNeverLiesBeyondTheLastLine) {
  ComponentList list;
  Fill(list, 4);
  list.SetTopIndex(3);
  list.RemoveItem(3);
  EXPECT_EQ(list.TopIndex(), 2);
  list.RemoveItem(0);
  list.RemoveItem(0);
  list.RemoveItem(0);
  EXPECT_EQ(list.TopIndex(), 0);
}

TEST(ComponentList, RefusesIndexesOutsideTheListAndAFullList) {
  ComponentList list;
  Fill(list, 2);
  EXPECT_THROW(list.SetListIndex(2), Failure);
  EXPECT_THROW(list.RemoveItem(-1), Failure);
  EXPECT_THROW(list.AddItem("x", 3), Failure);
  for (int i = 2; i < ComponentList::kMaxLines; ++i) list.AddItem("x");
  try {
    list.AddItem("one too many");
    FAIL() << "a full list took another line";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), kErrOverflow);
  }
  EXPECT_EQ(list.ListCount(), ComponentList::kMaxLines);
}

// Lines appended together come one after the other, as AddItem would add them, with one notice
// to the views; those beyond a full list are left out and the list refuses with 6 as AddItem does.
TEST(ComponentList, AppendsLinesTogetherWithOneNoticeUpToAFullList) {
  ComponentList list;
  Fill(list, 2);
  list.SetListIndex(1);
  std::vector<ListChange> changes;
  list.Subscribe([&](const ListChange& change) { changes.push_back(change); });
  list.AppendItems({"a", "b", "c"});
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].kind, ListChange::Kind::Inserted);
  EXPECT_EQ(changes[0].first, 2);
  EXPECT_EQ(changes[0].last, 4);
  EXPECT_EQ(list.Line(1), "line 1");
  EXPECT_EQ(list.Line(4), "c");
  EXPECT_EQ(list.ListIndex(), 1);

  std::vector<std::string> tooMany(ComponentList::kMaxLines, "x");
  tooMany.back() = "last";
  try {
    list.AppendItems(std::move(tooMany));
    FAIL() << "a full list took more lines";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), kErrOverflow);
  }
  EXPECT_EQ(list.ListCount(), ComponentList::kMaxLines);
  EXPECT_EQ(list.Line(ComponentList::kMaxLines - 1), "x");
  EXPECT_THROW(list.AppendItems({"more"}), Failure);
  EXPECT_EQ(list.ListCount(), ComponentList::kMaxLines);
}

TEST(ComponentList, RewriteReportsOneRangeToViews) {
  ComponentList list;
  Fill(list, 4);
  std::vector<ListChange> changes;
  list.Subscribe([&](const ListChange& change) { changes.push_back(change); });
  list.RewriteLines(0, 3, [](int, std::string& line) { line += "!"; });
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].kind, ListChange::Kind::Rewritten);
  EXPECT_EQ(changes[0].last, 3);
  EXPECT_EQ(list.Line(3), "line 3!");
}

struct StampCase {
  const char* name;
  std::function<void(ComponentList&)> change;
  bool changesLines;
};

class ComponentListStamp : public ::testing::TestWithParam<StampCase> {};

// A rewrite of the lines' ends tells the views of the lines from the first that changed to the
// last, and nothing when none did.
TEST(ComponentList, RewriteOfLineEndsReportsOnlyTheLinesThatChanged) {
  ComponentList list;
  Fill(list, 4);
  std::vector<ListChange> changes;
  list.Subscribe([&](const ListChange& change) { changes.push_back(change); });
  const auto rewrite = [&] {
    list.RewriteLineEnds<1>(0, 3, 5,
                            [](int i, char* end) { *end = i == 1 || i == 2 ? 'x' : static_cast<char>('0' + i); });
  };
  rewrite();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].kind, ListChange::Kind::Rewritten);
  EXPECT_EQ(changes[0].first, 1);
  EXPECT_EQ(changes[0].last, 2);
  EXPECT_EQ(list.Line(0), "line 0");
  EXPECT_EQ(list.Line(2), "line x");
  rewrite();
  EXPECT_EQ(changes.size(), 1u);
}

struct KeptCase {
  const char* name;
  std::function<void(ComponentList&)> change;
  // The lines after the change, each with the number kept for it, or -1 where none is.
  std::vector<std::pair<std::string, double>> after;
};

class ComponentListKept : public ::testing::TestWithParam<KeptCase> {};

// The numbers a reader keeps beside a line go with the line when others come and go, and go away
// with every change of its text, except a rewrite of its end past where they were read from.
TEST_P(ComponentListKept, StayOnlyWithTheTextTheyWereReadFrom) {
  ComponentList list;
  Fill(list, 4);
  for (int i = 0; i < 4; ++i) {
    const double number = i;
    list.KeepNumbers(i, 1, static_cast<std::uint32_t>(i), &number);
  }
  try {
    GetParam().change(list);
  } catch (const std::runtime_error&) {
  }
  ASSERT_EQ(list.ListCount(), static_cast<int>(GetParam().after.size()));
  for (int i = 0; i < list.ListCount(); ++i) {
    const auto& [text, number] = GetParam().after[static_cast<std::size_t>(i)];
    EXPECT_EQ(list.Line(i), text);
    const double* kept = list.KeptNumbers(i);
    if (number < 0) {
      EXPECT_EQ(kept, nullptr) << "line " << i;
      EXPECT_EQ(list.KeptWord(i), 0u) << "line " << i;
    } else {
      ASSERT_NE(kept, nullptr) << "line " << i;
      EXPECT_EQ(*kept, number);
      EXPECT_EQ(list.KeptWord(i), static_cast<std::uint32_t>(number));
    }
  }
}

using Kept = std::vector<std::pair<std::string, double>>;
INSTANTIATE_TEST_SUITE_P(
    Changes, ComponentListKept,
    ::testing::Values(
        KeptCase{"Append", [](ComponentList& l) { l.AddItem("new"); },
                 Kept{{"line 0", 0}, {"line 1", 1}, {"line 2", 2}, {"line 3", 3}, {"new", -1}}},
        KeptCase{"AppendTogether", [](ComponentList& l) { l.AppendItems({"new", "newer"}); },
                 Kept{{"line 0", 0}, {"line 1", 1}, {"line 2", 2}, {"line 3", 3}, {"new", -1}, {"newer", -1}}},
        KeptCase{"Insert", [](ComponentList& l) { l.AddItem("new", 1); },
                 Kept{{"line 0", 0}, {"new", -1}, {"line 1", 1}, {"line 2", 2}, {"line 3", 3}}},
        KeptCase{"Remove", [](ComponentList& l) { l.RemoveItem(1); },
                 Kept{{"line 0", 0}, {"line 2", 2}, {"line 3", 3}}},
        KeptCase{"ReplaceBySameText", [](ComponentList& l) { l.ReplaceItem(2, "line 2"); },
                 Kept{{"line 0", 0}, {"line 1", 1}, {"line 2", -1}, {"line 3", 3}}},
        KeptCase{"Rewrite", [](ComponentList& l) { l.RewriteLines(1, 2, [](int, std::string&) {}); },
                 Kept{{"line 0", 0}, {"line 1", -1}, {"line 2", -1}, {"line 3", 3}}},
        KeptCase{"RewriteFailingPartWay",
                 [](ComponentList& l) {
                   l.RewriteLines(0, 3, [](int i, std::string& line) {
                     if (i == 1) throw std::runtime_error("stop");
                     line += "!";
                   });
                 },
                 Kept{{"line 0!", -1}, {"line 1", -1}, {"line 2", 2}, {"line 3", 3}}},
        KeptCase{"RewriteEndsPastTheReadPart",
                 [](ComponentList& l) { l.RewriteLineEnds<1>(1, 2, 6, [](int, char* end) { *end = '!'; }); },
                 Kept{{"line 0", 0}, {"line 1!", 1}, {"line 2!", 2}, {"line 3", 3}}},
        // A line shorter than where the end begins is filled out with blanks, which changes it.
        KeptCase{"RewriteEndsOfShortLines",
                 [](ComponentList& l) { l.RewriteLineEnds<1>(0, 1, 7, [](int, char* end) { *end = '!'; }); },
                 Kept{{"line 0 !", -1}, {"line 1 !", -1}, {"line 2", 2}, {"line 3", 3}}},
        KeptCase{"Clear", [](ComponentList& l) { l.Clear(); }, Kept{}},
        KeptCase{"TakeThenRestore",
                 [](ComponentList& l) {
                   std::vector<std::string> lines = l.TakeLines();
                   l.RestoreLines(std::move(lines), 0, 0);
                 },
                 Kept{{"line 0", -1}, {"line 1", -1}, {"line 2", -1}, {"line 3", -1}}},
        KeptCase{"Forget", [](ComponentList& l) { l.ForgetKeptNumbers(); },
                 Kept{{"line 0", -1}, {"line 1", -1}, {"line 2", -1}, {"line 3", -1}}}),
    CaseName);

// What the recalculation keeps of a list's walk holds only while the list keeps its stamp: every
// change of the lines, even one that writes the same text or fails part-way, gives a stamp that
// no list of the process had before; the selection and the top index leave it.
TEST_P(ComponentListStamp, MovesOnEveryChangeOfTheLinesToAStampNoListHad) {
  ComponentList other;
  Fill(other, 3);
  ComponentList list;
  Fill(list, 4);
  const std::uint64_t before = list.EditStamp();
  try {
    GetParam().change(list);
  } catch (const std::runtime_error&) {
  }
  if (!GetParam().changesLines) {
    EXPECT_EQ(list.EditStamp(), before);
    return;
  }
  EXPECT_GT(list.EditStamp(), before);
  EXPECT_GT(list.EditStamp(), other.EditStamp());
  ComponentList later;
  EXPECT_GT(later.EditStamp(), list.EditStamp());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ComponentListStamp,
    ::testing::Values(StampCase{"Append", [](ComponentList& l) { l.AddItem("new"); }, true},
                      StampCase{"AppendTogether", [](ComponentList& l) { l.AppendItems({"new"}); }, true},
                      StampCase{"Insert", [](ComponentList& l) { l.AddItem("new", 1); }, true},
                      StampCase{"Remove", [](ComponentList& l) { l.RemoveItem(2); }, true},
                      StampCase{"Clear", [](ComponentList& l) { l.Clear(); }, true},
                      StampCase{"ReplaceBySameText", [](ComponentList& l) { l.ReplaceItem(1, "line 1"); }, true},
                      StampCase{"Restore", [](ComponentList& l) { l.RestoreLines({"line 0"}, 0, 0); }, true},
                      StampCase{"Rewrite", [](ComponentList& l) { l.RewriteLines(1, 2, [](int, std::string&) {}); },
                                true},
                      StampCase{"RewriteFailingPartWay",
                                [](ComponentList& l) {
                                  l.RewriteLines(0, 3, [](int i, std::string& line) {
                                    if (i == 1) throw std::runtime_error("stop");
                                    line += "!";
                                  });
                                },
                                true},
                      StampCase{"RewriteEnds",
                                [](ComponentList& l) {
                                  l.RewriteLineEnds<2>(0, 3, 4, [](int, char* end) { end[0] = end[1] = '!'; });
                                },
                                true},
                      // "line 2" ends in " 2" from its fifth character on.
                      StampCase{"RewriteEndOfOneLineToTheSameText",
                                [](ComponentList& l) {
                                  l.RewriteLineEnds<2>(2, 2, 4, [](int, char* end) { end[0] = ' ', end[1] = '2'; });
                                },
                                false},
                      StampCase{"Select", [](ComponentList& l) { l.SetListIndex(2); }, false},
                      StampCase{"Click", [](ComponentList& l) { l.ClickLine(3); }, false},
                      StampCase{"Scroll", [](ComponentList& l) { l.SetTopIndex(1); }, false}),
    CaseName);

TEST(ListWalk, ListWithLinesAndNoSelectionEndsWithItsFirstLineSelected) {
  ComponentList list;
  Fill(list, 3);
  RestoreListPosition(list, SaveListPosition(list));
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(list.TopIndex(), 0);
}

TEST(ListWalk, EmptyListStaysWithoutSelection) {
  ComponentList list;
  RestoreListPosition(list, SaveListPosition(list));
  EXPECT_EQ(list.ListIndex(), -1);
}

TEST(ListWalk, RestoreLeavesAPositionAtOrBeyondTheCountUnchanged) {
  ComponentList list;
  Fill(list, 3);
  list.SetListIndex(1);
  list.SetTopIndex(2);
  RestoreListPosition(list, {3, 5});
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.TopIndex(), 2);
  RestoreListPosition(list, {2, 1});
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.TopIndex(), 1);
}

}  // namespace
}  // namespace tolvane
