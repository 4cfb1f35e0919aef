#include "model/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/fake_host.h"

namespace tolvane {
namespace {

TEST(ErrorTable, HoldsFiftyFourDistinctEntries) {
  ErrorTable table;
  FillErrorTable(table);
  ASSERT_EQ(table.size(), 54u);
  std::set<int> numbers;
  for (const ErrorEntry& entry : table) numbers.insert(entry.number);
  EXPECT_EQ(numbers.size(), 54u);
  EXPECT_EQ(table.front().number, 3);
  EXPECT_EQ(table.back().number, 521);
}

TEST(ErrorTable, LookupKeepsLeadingBlanksAndKnowsNoOtherNumber) {
  ErrorTable table;
  FillErrorTable(table);
  EXPECT_EQ(LookupErrorText(table, 6), "   Overflow");
  EXPECT_EQ(LookupErrorText(table, 11), "  Division by zero");
  EXPECT_EQ(LookupErrorText(table, 61), "  Disk full");
  EXPECT_EQ(LookupErrorText(table, 484),
            " Problem getting printer information from the system. Make sure the printer is set up correctly");
  EXPECT_EQ(LookupErrorText(table, 380), "Unknown Error");
  EXPECT_EQ(LookupErrorText(table, 0), "Unknown Error");
}

TEST(ShowError, JoinsTextAndContextWithoutSeparatorInAnOkBox) {
  ErrorTable table;
  FillErrorTable(table);
  FakeHost host;
  ShowError(host, table, 6, "Error in Covering Calculations", "Covering Calculation Error");
  ShowError(host, table, 380, " ... Error during calculation", "Error in DoCalcs Subroutine");
  ShowError(host, table, 482, "", "Print Error");
  ASSERT_EQ(host.boxes.size(), 3u);
  EXPECT_EQ(host.boxes[0].text, "   OverflowError in Covering Calculations");
  EXPECT_EQ(host.boxes[0].title, "Covering Calculation Error");
  EXPECT_EQ(host.boxes[0].buttons, Buttons::OK);
  EXPECT_EQ(host.boxes[1].text, "Unknown Error ... Error during calculation");
  EXPECT_EQ(host.boxes[2].text, " Printer Error");
}

TEST(CheckedArithmetic, DivisionByZeroAndOverflowCarryTheirNumbers) {
  auto numberOf = [](auto&& f) {
    try {
      f();
    } catch (const Failure& failure) {
      return failure.Number();
    }
    return 0;
  };
  EXPECT_EQ(numberOf([] { CheckedDivide(1, 0); }), kErrDivisionByZero);
  EXPECT_EQ(numberOf([] { CheckedDivide(0, 0); }), kErrOverflow);
  EXPECT_EQ(numberOf([] { CheckedDivide(1e300, 1e-300); }), kErrOverflow);
  EXPECT_EQ(numberOf([] { CheckFinite(HUGE_VAL); }), kErrOverflow);
  EXPECT_EQ(CheckedDivide(1, 4), 0.25);
}

}  // namespace
}  // namespace tolvane
