#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/balance_window.h"

class QPainter;

namespace tolvane {

class App;

// The top view of the balance: both halves of wing and tail (or foreplane) to scale on the aircraft
// axis (nose up, span across), every panel of each with the joints between them, the fuselage's
// outline from its formers and sheets with the nose marked, their spars and edges, each surface's
// MAC, the wing's aerodynamic centre, the neutral point, the CG band, the recommended CG and the
// actual CG, the balance point at the fuselage side with its distance from the leading edge, and a
// scale bar. It paints on any device, into any rectangle, keeping the proportions of the aircraft;
// no label is written over another.
class BalanceDrawing {
public:
  explicit BalanceDrawing(const App& app);

  // Paints the drawing and gives the rectangles its labels took.
  std::vector<QRectF> Paint(QPainter& painter, const QRectF& target) const;

  // Where a point of the aircraft (span station, position on the axis) lands in the target.
  QPointF Map(double spanStation, double axisPosition, const QRectF& target) const;

  static inline const QColor kSurfaceFill{222, 232, 244};
  static inline const QColor kSparFill{176, 128, 72};
  static inline const QColor kBandFill{60, 180, 75, 90};
  static inline const QColor kCGInk{0, 0, 0};
  static inline const QColor kCaseInk{150, 60, 170};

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

  // Writes each label where it overlaps none written before, moving it down a line at a time.
  class Labels {
  public:
    explicit Labels(QPainter& painter) : painter_(painter) {}
    // The text with its left end (or its right end, when `rightAligned`) at `at`, the point on its
    // baseline's middle height.
    void Write(QPointF at, const QString& text, bool rightAligned);
    const std::vector<QRectF>& Taken() const { return taken_; }

  private:
    QPainter& painter_;
    std::vector<QRectF> taken_;
  };

  void PaintStrip(QPainter& painter, const QRectF& target, const Strip& strip) const;
  // A line across the whole span at a position on the axis, named on one side.
  enum class Side { Left, Right };
  void PaintAcross(QPainter& painter, Labels& labels, const QRectF& target, double position, const QString& text,
                   Side side) const;
  void PaintFuselage(QPainter& painter, Labels& labels, const QRectF& target) const;
  void PaintBalancePoint(QPainter& painter, Labels& labels, const QRectF& target) const;
  void PaintScaleBar(QPainter& painter, Labels& labels, const QRectF& target) const;
  void PaintSurface(QPainter& painter, const QRectF& target, const Surface& surface) const;
  void PaintCG(QPainter& painter, const QRectF& target, double position) const;

  Surface wing_;
  Surface tail_;
  BalanceFigures figures_;
  // The CG range over the loading cases, rearmost and foremost; none without cases.
  std::optional<std::pair<double, double>> caseRange_;
  // The fuselage's half width at each former's station, nose first, with the ends of its sheets.
  std::vector<QPointF> fuselage_;  // (station on the axis, half width)
  std::string lengthUnit_;         // the model's length unit (" cm", " in")
  // The extent of the drawing: half the widest span, and the foremost and rearmost positions.
  double halfWidth_ = 1.0;
  double front_ = 1.0;
  double back_ = 0.0;
};

// Renders the drawing into the PNG image `path`; false when it cannot be written.
bool SaveBalancePng(const App& app, const QString& path);

}  // namespace tolvane
