#pragma once

#include <cstdint>

#include "calc/element.h"

namespace tolvane {

struct ErrorReporter;

// n flat trapezoids of areal weight a, with parallel edges at x1 (the front, height h1) and x2
// (the back, height h2); the heights come in the order (at x2, at x1). The moment is about
// position 0. An arithmetic failure throws its Failure.
ElementResult TrapezoidResult(std::int16_t n, double x1, double x2, double h2, double h1, double a);

// TrapezoidResult, with an arithmetic failure reported here; the element then weighs nothing.
ElementResult CalcTrapezoid(const ErrorReporter& reporter, std::int16_t n, double x1, double x2, double h2, double h1,
                            double a);

}  // namespace tolvane
