#include <gtest/gtest.h>

#include "calc/surface_calc.h"
#include "calc/trapezoid.h"
#include "model/numbers.h"
#include "support/app_fixture.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

struct TrapezoidCase {
  const char* name;
  std::int16_t n;
  double x1, x2, h2, h1, a;
  double weight, moment;
};

class Trapezoid : public ::testing::TestWithParam<TrapezoidCase> {};

TEST_P(Trapezoid, GivesWeightAndMomentAboutZero) {
  const TrapezoidCase& c = GetParam();
  const ElementResult r = ScaledTrapezoid(TrapezoidShape(c.x1, c.x2, c.h2, c.h1), c.n, c.a);
  EXPECT_NEAR(r.weight, c.weight, 1e-12);
  EXPECT_NEAR(r.moment, c.moment, 1e-12);
}

// The taper's centroid is placed with two thirds in single precision: 33.33333134651184 and
// 66.66666865348816, not the double precision thirds.
INSTANTIATE_TEST_SUITE_P(
    Cases, Trapezoid,
    ::testing::Values(TrapezoidCase{"RectangleHasItsCentroidInTheMiddle", 3, 10, 4, 2, 2, 0.5, 18, 18 * 7},
                      TrapezoidCase{"HigherAtTheBackEdge", 1, 10, 0, 2, 0, 1, 10, 33.33333134651184},
                      TrapezoidCase{"HigherAtTheFrontEdge", 1, 10, 0, 0, 2, 1, 10, 66.66666865348816},
                      TrapezoidCase{"FrontBehindBackGivesNegativeWeight", 1, 0, 10, 1, 1, 1, -10, -50},
                      TrapezoidCase{"CountZeroWeighsNothing", 0, 10, 0, 2, 1, 1, 0, 0}),
    CaseName);

TEST_F(AppTest, TrapezoidOverflowIsReportedAndWeighsNothing) {
  const ElementResult r = CalcTrapezoid(app.reporter, 1, 1e308, -1e308, 1, 1, 1);
  EXPECT_EQ(r.weight, 0.0);
  EXPECT_EQ(r.moment, 0.0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Trapazoid Calculation Error");
  EXPECT_EQ(host.boxes[0].text, "   Overflow ... Error during trapazoidal calculation");
}

// A straight spanwise element integrated along its length: its weight acts at the reference plus
// its chordwise centroid.
struct SpanCase {
  const char* name;
  std::int16_t n;
  double ref;
  SpanElement element;
  double rho;
  double weight, moment;
};

class Span : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Span, GivesWeightAndMoment) {
  const SpanCase& c = GetParam();
  const ElementResult r = SpanElementResult(c.n, c.ref, c.element, c.rho);
  EXPECT_NEAR(r.weight, c.weight, 1e-9 * std::abs(c.weight) + 1e-15);
  EXPECT_NEAR(r.moment, c.moment, 1e-9 * std::abs(c.moment) + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Span,
    ::testing::Values(
        // 0.25 x 0.25 x 30 at 2 per cubic unit: the centroid half the width behind the front.
        SpanCase{"RectangularSpar", 1, 5, {0, 0.25, 0, 0.25, 0.25, 0.25, 30}, 2, 3.75, 3.75 * (5 - 0.125)},
        SpanCase{
            "CountMultipliesWeightAndMoment", 3, 5, {0, 0.25, 0, 0.25, 0.25, 0.25, 30}, 2, 11.25, 11.25 * (5 - 0.125)},
        // A swept front edge: the centroid lies at the mean front position less half the width.
        SpanCase{"SweptSpar", 1, 2, {0, 1, -4, 1, 1, 1, 10}, 1, 10, 10 * (2 - 2 - 0.5)},
        // Width 2 tapering to 0 over 3: area 3, its centroid two thirds behind the front edge.
        SpanCase{"TaperedToAPoint", 1, 0, {0, 2, 0, 0, 1, 1, 3}, 1, 3, -2},
        // A negative thickness still weighs its absolute value; the chordwise term keeps its sign.
        SpanCase{
            "NegativeThicknessWeighsPositive", 1, 5, {0, 0.25, 0, 0.25, -0.25, -0.25, 30}, 2, 3.75, 3.75 * (5 + 0.125)},
        SpanCase{"CountZeroWeighsNothing", 0, 5, {0, 0.25, 0, 0.25, 0.25, 0.25, 30}, 2, 0, 0}),
    CaseName);

struct ZeroLengthCase {
  const char* name;
  double tipFront;
  const char* text;
};

class ZeroLengthSpan : public AppTest, public ::testing::WithParamInterface<ZeroLengthCase> {};

// A length of 0 fails at the first division: a swept element divides by zero, an unswept one
// divides zero by zero, which counts as an overflow.
TEST_P(ZeroLengthSpan, IsReportedAndWeighsNothing) {
  const ElementResult r = CalcSpanElement(app.reporter, 1, 0, {0, 1, GetParam().tipFront, 1, 1, 1, 0}, 1);
  EXPECT_EQ(r.weight, 0.0);
  EXPECT_EQ(r.moment, 0.0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Spar/Covering Calculation Error");
  EXPECT_EQ(host.boxes[0].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroLengthSpan,
    ::testing::Values(ZeroLengthCase{"Swept", -1, "  Division by zero ... Calculations Incompete .. Check Data"},
                      ZeroLengthCase{"Unswept", 0, "   Overflow ... Calculations Incompete .. Check Data"}),
    CaseName);

}  // namespace
}  // namespace tolvane
