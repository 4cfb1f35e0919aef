#include "model/windows.h"

#include <algorithm>

#include "model/line_formats.h"
#include "model/window_descriptions.h"

namespace tolvane {

FrmTolvaneMain::FrmTolvaneMain() {
  StartCaptions(*this);
  unitGroup.Add(rdImperial);
  unitGroup.Add(rdMetric);
  for (OptionButton& option : rdDensity1) densityGroup.Add(option);
}

FrmDefineHW::FrmDefineHW() {
  StartCaptions(*this);
  LimitEntries(*this, kHardwareLine);
}

FrmFus::FrmFus() {
  StartCaptions(*this);
  LimitEntries(*this, kSheetLine);
  LimitEntries(*this, kFormerLine);
}

FlyingSurface::FlyingSurface(Kind surfaceKind) : kind(surfaceKind) {
  StartCaptions(*this);
  LimitEntries(*this, kSparLine);
  LimitEntries(*this, kRibLine);
  LimitEntries(*this, kPanelLine);
}

FrmSaveAs::FrmSaveAs() { StartCaptions(*this); }

FrmConversions::FrmConversions() { StartCaptions(*this); }

FrmAbout::FrmAbout() { StartCaptions(*this); }

FrmBalance::FrmBalance() { StartCaptions(*this); }

namespace {

// The settings' start texts.
const FrmBalance& DefaultBalance() {
  static const FrmBalance defaults;
  return defaults;
}

}  // namespace

namespace {

template <std::size_t N>
bool AllDefault(const FrmBalance& balance, const std::array<TextBox FrmBalance::*, N>& settings) {
  return std::ranges::all_of(
      settings, [&](auto setting) { return (balance.*setting).Text() == (DefaultBalance().*setting).Text(); });
}

}  // namespace

bool BalanceSettingsAreDefault(const FrmBalance& balance) { return AllDefault(balance, kBalanceSettings); }

bool BalanceShapeSettingsAreDefault(const FrmBalance& balance) { return AllDefault(balance, kBalanceShapeSettings); }

void ResetBalanceSettings(FrmBalance& balance) {
  for (auto setting : kBalanceSettings) (balance.*setting).SetText((DefaultBalance().*setting).Text());
  for (auto setting : kBalanceShapeSettings) (balance.*setting).SetText((DefaultBalance().*setting).Text());
}

}  // namespace tolvane
