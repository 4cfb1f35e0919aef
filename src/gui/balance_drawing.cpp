#include "gui/balance_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/app.h"
#include "calc/line_fields.h"
#include "calc/surface_planform.h"
#include "model/numbers.h"

namespace tolvane {
namespace {

// Room around the aircraft, as a share of its size; across, it holds the names of the lines.
constexpr double kMargin = 0.08;
constexpr double kSideRoom = 0.25;
constexpr double kCGRadiusShare = 0.018;
constexpr double kLabelShare = 0.025;

const QColor kOutlineInk{40, 60, 90};
const QColor kMACInk{30, 90, 200};
const QColor kNPInk{200, 30, 30};
const QColor kTargetInk{20, 130, 40};

}  // namespace

BalanceDrawing::BalanceDrawing(const App& app) : figures_(CurrentBalance(app).figures) {
  std::vector<double> positions;
  for (auto [surface, model] : {std::pair{&wing_, &app.model.frmWing}, {&tail_, &app.model.frmTail}}) {
    const SurfacePlanform planform = ReadPlanform(*model);
    const double ref = planform.ref;
    surface->figures = CalcSurfaceFigures(planform);
    if (!surface->figures) continue;
    double chord = planform.rootChord;
    double front = ref;
    double station = 0.0;
    for (const SurfacePanel& panel : PanelsOf(planform)) {
      surface->panels.push_back({front, chord, ref + panel.tipFront, panel.tipChord, panel.span, station});
      positions.insert(positions.end(),
                       {front, front - chord, ref + panel.tipFront, ref + panel.tipFront - panel.tipChord});
      chord = panel.tipChord;
      front = ref + panel.tipFront;
      station += panel.span;
    }
    halfWidth_ = std::max(halfWidth_, station);
    // Spars, edges and sheeting as their lines give them, relative to the surface's root front edge.
    for (int i = 0; i < model->lstSparList.ListCount(); ++i) {
      const LineFields f(model->lstSparList.Line(i), kSparLayout);
      surface->spars.push_back({ref + f.Number(kSparRootFr), f.Number(kSparRootWd), ref + f.Number(kSparTipFr),
                                f.Number(kSparTipWd), f.Number(kSparLength), 0.0});
    }
  }
  for (const std::optional<double>& marked :
       {figures_.cg, figures_.neutralPoint, figures_.cgBandForward, figures_.cgBandAft})
    if (marked) positions.push_back(*marked);
  if (!positions.empty()) {
    front_ = *std::ranges::max_element(positions);
    back_ = *std::ranges::min_element(positions);
  }
  if (front_ - back_ <= 0.0) front_ = back_ + 1.0;
}

QPointF BalanceDrawing::Map(double spanStation, double axisPosition, const QRectF& target) const {
  const double width = 2.0 * halfWidth_ * (1.0 + 2.0 * kSideRoom);
  const double height = (front_ - back_) * (1.0 + 2.0 * kMargin);
  const double scale = std::min(target.width() / width, target.height() / height);
  const QPointF centre = target.center();
  const double middle = (front_ + back_) / 2.0;
  // The nose is up: a larger position is higher on the page.
  return {centre.x() + spanStation * scale, centre.y() - (axisPosition - middle) * scale};
}

void BalanceDrawing::PaintStrip(QPainter& painter, const QRectF& target, const Strip& s) const {
  for (double side : {-1.0, 1.0}) {
    const double inner = side * s.start;
    const double outer = side * (s.start + s.length);
    const QPointF corners[] = {Map(inner, s.rootFront, target), Map(outer, s.tipFront, target),
                               Map(outer, s.tipFront - s.tipWidth, target),
                               Map(inner, s.rootFront - s.rootWidth, target)};
    painter.drawPolygon(corners, 4);
  }
}

void BalanceDrawing::PaintSurface(QPainter& painter, const QRectF& target, const Surface& surface) const {
  if (!surface.figures) return;
  painter.setPen(QPen(kOutlineInk, 0));
  painter.setBrush(kSurfaceFill);
  for (const Strip& panel : surface.panels) PaintStrip(painter, target, panel);
  painter.setBrush(kSparFill);
  painter.setPen(Qt::NoPen);
  for (const Strip& spar : surface.spars) PaintStrip(painter, target, spar);
  // The joints between panels, over the spars.
  painter.setPen(QPen(kOutlineInk, 1, Qt::DashLine));
  for (std::size_t i = 1; i < surface.panels.size(); ++i) {
    const Strip& p = surface.panels[i];
    for (double side : {-1.0, 1.0})
      painter.drawLine(Map(side * p.start, p.rootFront, target),
                       Map(side * p.start, p.rootFront - p.rootWidth, target));
  }
  // The MAC on both halves, at its station.
  const SurfaceFigures& f = *surface.figures;
  painter.setPen(QPen(kMACInk, 2));
  for (double side : {-1.0, 1.0})
    painter.drawLine(Map(side * f.macY, f.macLE, target), Map(side * f.macY, f.macLE - f.mac, target));
}

void BalanceDrawing::PaintAcross(QPainter& painter, const QRectF& target, double position, const QString& text,
                                 Side side) const {
  const QPointF left = Map(-halfWidth_, position, target);
  const QPointF right = Map(halfWidth_, position, target);
  painter.drawLine(left, right);
  constexpr double kGap = 4.0;
  const double baseline = right.y() + painter.fontMetrics().ascent() / 2.0;
  if (side == Side::Right)
    painter.drawText(QPointF(right.x() + kGap, baseline), text);
  else
    painter.drawText(QPointF(left.x() - kGap - painter.fontMetrics().horizontalAdvance(text), baseline), text);
}

// The usual balance mark: a circle with two opposite quarters filled.
void BalanceDrawing::PaintCG(QPainter& painter, const QRectF& target, double position) const {
  const QPointF centre = Map(0.0, position, target);
  const double r = std::max(4.0, std::min(target.width(), target.height()) * kCGRadiusShare);
  const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  painter.setPen(QPen(kCGInk, 1.5));
  painter.setBrush(Qt::white);
  painter.drawEllipse(box);
  painter.setBrush(kCGInk);
  constexpr int kQuarter = 90 * 16;
  painter.drawPie(box, 0, kQuarter);
  painter.drawPie(box, 2 * kQuarter, kQuarter);
}

void BalanceDrawing::Paint(QPainter& painter, const QRectF& target) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(std::max(8, static_cast<int>(std::min(target.width(), target.height()) * kLabelShare)));
  painter.setFont(font);
  PaintSurface(painter, target, wing_);
  PaintSurface(painter, target, tail_);

  const BalanceFigures& f = figures_;
  if (f.cgBandForward && f.cgBandAft) {
    const QPointF forward = Map(-halfWidth_, *f.cgBandForward, target);
    const QPointF aft = Map(halfWidth_, *f.cgBandAft, target);
    painter.fillRect(QRectF(forward, aft).normalized(), kBandFill);
  }
  if (f.wing) {
    painter.setPen(QPen(kMACInk, 1, Qt::DotLine));
    PaintAcross(painter, target, f.wing->ac, QStringLiteral("AC"), Side::Right);
  }
  if (f.neutralPoint) {
    painter.setPen(QPen(kNPInk, 2));
    PaintAcross(painter, target, *f.neutralPoint, QStringLiteral("NP"), Side::Right);
  }
  if (f.cgTarget) {
    painter.setPen(QPen(kTargetInk, 2, Qt::DashLine));
    PaintAcross(painter, target, *f.cgTarget, QStringLiteral("CG target"), Side::Left);
  }
  if (f.cg) PaintCG(painter, target, *f.cg);
  painter.restore();
}

}  // namespace tolvane
