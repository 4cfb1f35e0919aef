#include "model/units.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace tolvane {
namespace {

using Units = AppTest;

TEST_F(Units, ImperialDensityFactorIsTheSinglePrecisionValue) {
  EXPECT_EQ(app.model.DensityFactor, 0.009259259328246117);
  EXPECT_EQ(app.model.CoverFactor, 0.0007716049382716049);
  EXPECT_EQ(ResolveDensity(app.model, "8"), 0.07407407462596893);
}

TEST_F(Units, ResolveDensityTakesANumberOrAMaterialName) {
  const double factor = app.model.DensityFactor;
  EXPECT_EQ(ResolveDensity(app.model, "Md Balsa"), 8 * factor);
  EXPECT_EQ(ResolveDensity(app.model, "Spruce"), 24 * factor);
  EXPECT_EQ(ResolveDensity(app.model, "12.5"), 12.5 * factor);
  EXPECT_EQ(ResolveDensity(app.model, "md balsa"), 0.0) << "names are case-sensitive";
  EXPECT_EQ(ResolveDensity(app.model, "Balsa"), 0.0);
  EXPECT_EQ(ResolveDensity(app.model, "Obechi"), 0.0) << "its density is one blank";
}

TEST_F(Units, NamedMaterialFollowsItsDensityAndTheLaterOfTwoSlotsWins) {
  app.model.frmTolvaneMain.tbDensityValue[1].SetText("16");
  EXPECT_EQ(ResolveDensity(app.model, "Md Balsa"), 16 * app.model.DensityFactor);
  app.model.frmTolvaneMain.rdDensity1[5].SetCaption("Md Balsa");
  EXPECT_EQ(ResolveDensity(app.model, "Md Balsa"), 24 * app.model.DensityFactor);
}

TEST_F(Units, MetricFactors) {
  SetMetricFactors(app.model);
  app.model.frmTolvaneMain.tbDensityValue[1].SetText("128.16");
  EXPECT_DOUBLE_EQ(ResolveDensity(app.model, "Md Balsa"), 0.12816);
}

TEST_F(Units, SetEditorDensitiesFillsTheSixDensityEntries) {
  SetEditorDensities(app.model, 5);
  for (const TextBox* entry :
       {&app.model.frmFus.tbFusDensity, &app.model.frmFus.tbFormDensity, &app.model.frmWing.tbSparDensity,
        &app.model.frmWing.tbRibDensity, &app.model.frmTail.tbSparDensity, &app.model.frmTail.tbRibDensity})
    EXPECT_EQ(entry->Text(), "Spruce");
  EXPECT_FALSE(app.model.DataModified);
}

}  // namespace
}  // namespace tolvane
