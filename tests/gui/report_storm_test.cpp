#include <QStatusBar>
#include <algorithm>
#include <fstream>

#include "file/model_file.h"
#include "qt_host_fixture.h"

namespace tolvane {
namespace {

constexpr int kStubSpars = 300;
const QString kSparError = QStringLiteral("   Overflow ... Calculations Incompete .. Check Data");

// A damaged model: hundreds of wing spars of length 0, each of which fails at every recalculation.
void WriteStormModel(const std::string& name) {
  std::ofstream file(name, std::ios::binary);
  file << "\"SparList\"\r\n" << kStubSpars << "\r\n";
  for (int i = 0; i < kStubSpars; ++i)
    file << "\"Stub            1   0       0.25    0       0.25    0.25    0.25    0       Md Balsa \"\r\n";
  file << "\"End of File\"\r\n";
}

class ReportStorm : public QtHostWindowsTest {
protected:
  void SetUp() override {
    QtHostWindowsTest::SetUp();
    WriteStormModel("storm.txt");
  }

  int SparErrors() const {
    return static_cast<int>(
        std::count_if(boxes.begin(), boxes.end(), [](const SeenBox& box) { return box.text == kSparError; }));
  }
};

// Left unticked, every box comes, and every repeat offers to stop them; the news of the load is
// in the status line.
TEST_F(ReportStorm, EveryRepeatOffersTheCheckBox) {
  LoadModelFile(app.session, "storm.txt");
  ASSERT_EQ(SparErrors(), kStubSpars);
  ASSERT_EQ(boxes.size(), static_cast<std::size_t>(kStubSpars));
  EXPECT_FALSE(boxes[0].offersSkip);
  for (std::size_t i = 1; i < boxes.size(); ++i) EXPECT_TRUE(boxes[i].offersSkip) << i;
  EXPECT_EQ(StatusLine(), QStringLiteral("storm.txt Loaded OK"));
}

// Ticked on the first repeat, the rest of the load's repeats are not shown, and the status line
// counts them; the next recalculation shows its boxes again.
TEST_F(ReportStorm, TickedBoxLeavesTheRestOfTheLoadUnshown) {
  tickSkip = true;
  LoadModelFile(app.session, "storm.txt");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, kSparError);
  EXPECT_EQ(boxes[1].text, kSparError);
  EXPECT_EQ(boxes[1].title, QStringLiteral("Spar/Covering Calculation Error"));
  EXPECT_EQ(StatusLine(), QStringLiteral("%1 repeated messages were not shown").arg(kStubSpars - 2));

  boxes.clear();
  tickSkip = false;
  app.model.frmTolvaneMain.tbFusCover.SetText("3");
  EXPECT_EQ(SparErrors(), kStubSpars);
  EXPECT_TRUE(StatusLine().isEmpty());
}

// A question is always asked, and a box outside a recalculation or load never offers the check box.
TEST_F(ReportStorm, QuestionsAndLoneBoxesAreAlwaysShown) {
  host.BeginReports();
  host.MessageBox("Print Data", "Print Data?", Buttons::OKCancel);
  host.MessageBox("Print Data", "Print Data?", Buttons::OKCancel);
  host.EndReports();
  host.MessageBox("Print", "The balance sheet could not be printed", Buttons::OK);
  host.MessageBox("Print", "The balance sheet could not be printed", Buttons::OK);
  ASSERT_EQ(boxes.size(), 4u);
  for (const SeenBox& box : boxes) EXPECT_FALSE(box.offersSkip);
}

}  // namespace
}  // namespace tolvane
