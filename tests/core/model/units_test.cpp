#include "model/units.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace tolvane {
namespace {

using Units = AppTest;

TEST_F(Units, ImperialDensityFactorIsTheSinglePrecisionValue) {
  EXPECT_EQ(app.DensityFactor, 0.009259259328246117);
  EXPECT_EQ(app.CoverFactor, 0.0007716049382716049);
  EXPECT_EQ(ResolveDensity(app, "8"), 0.07407407462596893);
}

TEST_F(Units, ResolveDensityTakesANumberOrAMaterialName) {
  const double factor = app.DensityFactor;
  EXPECT_EQ(ResolveDensity(app, "Md Balsa"), 8 * factor);
  EXPECT_EQ(ResolveDensity(app, "Spruce"), 24 * factor);
  EXPECT_EQ(ResolveDensity(app, "12.5"), 12.5 * factor);
  EXPECT_EQ(ResolveDensity(app, "md balsa"), 0.0) << "names are case-sensitive";
  EXPECT_EQ(ResolveDensity(app, "Balsa"), 0.0);
  EXPECT_EQ(ResolveDensity(app, "Obechi"), 0.0) << "its density is one blank";
}

TEST_F(Units, NamedMaterialFollowsItsDensityAndTheLaterOfTwoSlotsWins) {
  app.frmTolvaneMain.tbDensityValue[1].SetText("16");
  EXPECT_EQ(ResolveDensity(app, "Md Balsa"), 16 * app.DensityFactor);
  app.frmTolvaneMain.rdDensity1[5].SetCaption("Md Balsa");
  EXPECT_EQ(ResolveDensity(app, "Md Balsa"), 24 * app.DensityFactor);
}

TEST_F(Units, MetricFactors) {
  SetMetricFactors(app);
  app.frmTolvaneMain.tbDensityValue[1].SetText("128.16");
  EXPECT_DOUBLE_EQ(ResolveDensity(app, "Md Balsa"), 0.12816);
}

TEST_F(Units, SetEditorDensitiesFillsTheSixDensityEntries) {
  SetEditorDensities(app, 5);
  for (const TextBox* entry : {&app.frmFus.tbFusDensity, &app.frmFus.tbFormDensity, &app.frmWing.tbSparDensity,
                               &app.frmWing.tbRibDensity, &app.frmTail.tbSparDensity, &app.frmTail.tbRibDensity})
    EXPECT_EQ(entry->Text(), "Spruce");
  EXPECT_FALSE(app.DataModified);
}

}  // namespace
}  // namespace tolvane
