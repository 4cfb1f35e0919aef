#include "calc/balance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tolvane {
namespace {

constexpr double kQuarterChord = 0.25;
constexpr double kPercent = 100.0;

std::optional<double> Finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The lift slope of a finite wing per radian, from its aspect ratio and the sweep of its half-chord
// line.
double LiftSlope(double aspectRatio, double tanHalfChordSweep) {
  const double a = aspectRatio;
  return 2.0 * std::numbers::pi * a / (2.0 + std::sqrt(a * a * (1.0 + tanHalfChordSweep * tanHalfChordSweep) + 4.0));
}

}  // namespace

bool PlanformIsImpossible(const SurfacePlanform& p) {
  for (double dimension : {p.ref, p.halfSpan, p.rootChord, p.tipFront, p.tipChord})
    if (!std::isfinite(dimension)) return true;
  for (const SurfacePanel& panel : p.outboard) {
    for (double dimension : {panel.span, panel.tipChord, panel.tipFront, panel.dihedral})
      if (!std::isfinite(dimension)) return true;
    if (panel.span < 0.0 || panel.tipChord < 0.0) return true;
  }
  return p.halfSpan < 0.0 || p.rootChord < 0.0 || p.tipChord < 0.0;
}

std::optional<SurfaceFigures> CalcSurfaceFigures(const SurfacePlanform& p) {
  const double cr = p.rootChord;
  if (PlanformIsImpossible(p) || p.halfSpan == 0.0 || cr == 0.0) return std::nullopt;
  const std::vector<SurfacePanel> panels = PanelsOf(p);
  std::optional<PlanformFigures> planform = CalcPlanformFigures(cr, panels);
  if (!planform) return std::nullopt;
  const SurfacePanel& tip = panels.back();
  const double b = planform->halfSpan;
  const double ct = tip.tipChord;
  SurfaceFigures f;
  f.area = planform->area;
  f.span = 2.0 * b;
  f.aspectRatio = f.span * f.span / f.area;
  f.taper = ct / cr;
  f.mac = planform->mac;
  f.macY = planform->macY;
  f.macLE = p.ref + planform->macLE;
  f.ac = f.macLE - f.mac * kQuarterChord;
  // The half-chord line runs from r - c_r/2 at the root to r + t - c_t/2 at the tip; a tip
  // further back is a positive sweep.
  const double tanSweep = -(tip.tipFront - ct / 2.0 + cr / 2.0) / b;
  f.liftSlope = LiftSlope(f.aspectRatio, tanSweep);
  for (double figure : {f.span, f.aspectRatio, f.taper, f.mac, f.macY, f.macLE, f.ac, f.liftSlope})
    if (!std::isfinite(figure)) return std::nullopt;
  f.panels = std::move(planform->panels);
  return f;
}

std::vector<BalanceSettingFault> CheckBalanceSettings(const BalanceSettings& s) {
  std::vector<BalanceSettingFault> faults;
  const auto fault = [&faults](BalanceSetting setting, SettingFault what) { faults.push_back({setting, what}); };
  if (!std::isfinite(s.eta))
    fault(BalanceSetting::Eta, SettingFault::NotFinite);
  else if (!(s.eta > 0.0 && s.eta <= kMostTailEfficiency))
    fault(BalanceSetting::Eta, SettingFault::EtaOutOfRange);
  const bool targetFinite = std::isfinite(s.staticMargin);
  if (!targetFinite) fault(BalanceSetting::StaticMargin, SettingFault::NotFinite);
  if (!std::isfinite(s.bandMin) || !std::isfinite(s.bandMax))
    fault(BalanceSetting::Band, SettingFault::NotFinite);
  else if (!(s.bandMin < s.bandMax))
    fault(BalanceSetting::Band, SettingFault::BandReversed);
  else if (s.bandMin < 0.0)
    fault(BalanceSetting::Band, SettingFault::BandBehindNeutralPoint);
  else if (targetFinite && !(s.staticMargin >= s.bandMin && s.staticMargin <= s.bandMax))
    fault(BalanceSetting::StaticMargin, SettingFault::TargetOutsideBand);
  if (s.ballastAt && !std::isfinite(*s.ballastAt)) fault(BalanceSetting::BallastAt, SettingFault::NotFinite);
  return faults;
}

Verdict JudgeStaticMargin(double staticMargin, double bandMin, double bandMax) {
  if (staticMargin < 0.0) return Verdict::Unstable;
  if (staticMargin < bandMin) return Verdict::TailHeavy;
  if (staticMargin > bandMax) return Verdict::NoseHeavy;
  return Verdict::InBand;
}

BalanceFigures CalcBalance(const BalanceInputs& in) {
  BalanceFigures out;
  out.wing = CalcSurfaceFigures(in.wing);
  out.tail = CalcSurfaceFigures(in.tail);
  if (in.weight != 0.0 && std::isfinite(in.weight) && std::isfinite(in.cg)) {
    out.weight = in.weight;
    out.cg = in.cg;
  }
  if (!out.wing || PlanformIsImpossible(in.tail)) return out;
  const SurfaceFigures& wing = *out.wing;
  const double mac = wing.mac;
  if (out.weight) out.cgPercentMac = Finite((wing.macLE - in.cg) / mac * kPercent);
  const BalanceSettings& s = in.settings;
  const std::vector<BalanceSettingFault> faults = CheckBalanceSettings(s);
  const auto atFault = [&faults](BalanceSetting setting) {
    return std::ranges::any_of(faults, [setting](const BalanceSettingFault& f) { return f.setting == setting; });
  };

  double hn = kQuarterChord;
  if (out.tail) {
    const SurfaceFigures& tail = *out.tail;
    const double arm = wing.ac - tail.ac;
    const double volume = tail.area * arm / (wing.area * wing.mac);
    const double downwash = 2.0 * wing.liftSlope / (std::numbers::pi * wing.aspectRatio);
    out.tailArm = Finite(arm);
    out.tailVolume = Finite(volume);
    out.downwashGradient = Finite(downwash);
    if (atFault(BalanceSetting::Eta)) return out;
    hn = kQuarterChord + s.eta * volume * (tail.liftSlope / wing.liftSlope) * (1.0 - downwash);
  }
  const double np = wing.macLE - hn * mac;
  if (!std::isfinite(np)) return out;
  out.neutralPoint = np;
  out.neutralPointPercentMac = Finite(hn * kPercent);
  if (out.weight) out.staticMargin = Finite((in.cg - np) / mac * kPercent);
  if (!atFault(BalanceSetting::Band)) {
    out.cgBandForward = Finite(np + s.bandMax / kPercent * mac);
    out.cgBandAft = Finite(np + s.bandMin / kPercent * mac);
  }
  if (atFault(BalanceSetting::Band) || atFault(BalanceSetting::StaticMargin)) return out;
  const double target = np + s.staticMargin / kPercent * mac;
  out.cgTarget = Finite(target);
  if (!out.weight || !out.cgTarget) return out;

  const double weight = in.weight;
  const double cg = in.cg;
  if (out.staticMargin) out.verdict = JudgeStaticMargin(*out.staticMargin, s.bandMin, s.bandMax);
  if (in.moveWeight != 0.0) out.hardwareMove = Finite(weight * (target - cg) / in.moveWeight);
  if (atFault(BalanceSetting::BallastAt)) return out;

  // Ballast goes to the front of the aircraft when the CG must come forward, to the back of the
  // tail when it must go back; a flying wing takes it at the back of its root.
  const bool forward = target > cg;
  double at = 0.0;
  if (s.ballastAt)
    at = *s.ballastAt;
  else if (forward)
    at = in.foremostHardware.value_or(in.wing.ref);
  else if (out.tail)
    at = in.tail.ref - in.tail.rootChord;
  else
    at = in.wing.ref - in.wing.rootChord;
  out.ballastPosition = Finite(at);
  if (out.ballastPosition && at != target) {
    const std::optional<double> ballast = Finite(weight * (target - cg) / (at - target));
    if (ballast && *ballast >= 0.0) out.ballastWeight = *ballast;
  }
  return out;
}

}  // namespace tolvane
