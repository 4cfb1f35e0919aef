#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "app/balance_window.h"

class QPainter;

namespace tolvane {

class App;

// The top view of the balance: both halves of wing and tail to scale on the aircraft axis (nose up,
// span across), every panel of each with the joints between them, their spars and edges, each
// surface's MAC, the wing's aerodynamic centre, the
// neutral point, the CG band, the recommended CG and the actual CG. It paints on any device, into
// any rectangle, keeping the proportions of the aircraft.
class BalanceDrawing {
public:
  explicit BalanceDrawing(const App& app);

  void Paint(QPainter& painter, const QRectF& target) const;

  // Where a point of the aircraft (span station, position on the axis) lands in the target.
  QPointF Map(double spanStation, double axisPosition, const QRectF& target) const;

  static inline const QColor kSurfaceFill{222, 232, 244};
  static inline const QColor kSparFill{176, 128, 72};
  static inline const QColor kBandFill{60, 180, 75, 90};
  static inline const QColor kCGInk{0, 0, 0};

private:
  // One chordwise element outwards from its inner end at the span station `start`: front edge and
  // width at its inner and at its outer end, positions on the axis.
  struct Strip {
    double rootFront, rootWidth, tipFront, tipWidth, length, start;
  };
  struct Surface {
    std::vector<Strip> panels;  // root panel first
    std::vector<Strip> spars;
    std::optional<SurfaceFigures> figures;
  };

  void PaintStrip(QPainter& painter, const QRectF& target, const Strip& strip) const;
  // A line across the whole span at a position on the axis, named on one side.
  enum class Side { Left, Right };
  void PaintAcross(QPainter& painter, const QRectF& target, double position, const QString& text, Side side) const;
  void PaintSurface(QPainter& painter, const QRectF& target, const Surface& surface) const;
  void PaintCG(QPainter& painter, const QRectF& target, double position) const;

  Surface wing_;
  Surface tail_;
  BalanceFigures figures_;
  // The extent of the drawing: half the widest span, and the foremost and rearmost positions.
  double halfWidth_ = 1.0;
  double front_ = 1.0;
  double back_ = 0.0;
};

}  // namespace tolvane
