#include "support/fake_host.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/case_name.h"

namespace tolvane {
namespace {

// The tests' host must make a test fail when a question comes up that the test did not expect,
// instead of answering it quietly; the box then gets the answer that changes nothing.
struct UnscriptedCase {
  const char* name;
  Buttons buttons;
  std::vector<Answer> scripted;
  const char* failure;
  Answer given;
};

class FakeHostQuestions : public ::testing::TestWithParam<UnscriptedCase> {};

TEST_P(FakeHostQuestions, FailTheTestWhenNotScripted) {
  const UnscriptedCase& c = GetParam();
  FakeHost host;
  host.answers.assign(c.scripted.begin(), c.scripted.end());
  Answer answer = Answer::OK;
  EXPECT_NONFATAL_FAILURE(answer = host.MessageBox("Exiting Tolvane", "Are You Sure You Want to Exit?", c.buttons),
                          c.failure);
  EXPECT_EQ(answer, c.given);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Exiting Tolvane");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FakeHostQuestions,
    ::testing::Values(
        UnscriptedCase{"OKCancelWithoutAnswer", Buttons::OKCancel, {}, "did not script an answer", Answer::Cancel},
        UnscriptedCase{"YesNoWithoutAnswer", Buttons::YesNo, {}, "did not script an answer", Answer::No},
        UnscriptedCase{"YesNoAnsweredOK", Buttons::YesNo, {Answer::OK}, "not a button", Answer::No},
        UnscriptedCase{"OKCancelAnsweredYes", Buttons::OKCancel, {Answer::Yes}, "not a button", Answer::Cancel}),
    CaseName);

TEST(FakeHost, ScriptedAnswersAreTakenInOrderAndAnOKBoxTakesNone) {
  FakeHost host;
  host.answers = {Answer::Cancel, Answer::Yes};
  EXPECT_EQ(host.MessageBox("File Load Message", "m.txt Loaded OK", Buttons::OK), Answer::OK);
  EXPECT_EQ(host.MessageBox("New Aircraft", "lose changes", Buttons::OKCancel), Answer::Cancel);
  EXPECT_EQ(host.MessageBox("File Save", "overwrite", Buttons::YesNo), Answer::Yes);
  EXPECT_TRUE(host.answers.empty());
}

}  // namespace
}  // namespace tolvane
