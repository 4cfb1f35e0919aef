#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

class ComponentList;
class Host;

// Error numbers that the program's own work meets.
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrSubscript = 9;
inline constexpr int kErrDivisionByZero = 11;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrBadFileName = 52;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDeviceIO = 57;
inline constexpr int kErrFileExists = 58;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrPastEndOfFile = 62;
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrPrinter = 482;
inline constexpr int kErrPrinterProperty = 483;  // a setting the printer cannot take
inline constexpr int kErrPrinterSetup = 484;     // no document to be had from the printer
// A failure that the table does not hold; it is reported as "Unknown Error".
inline constexpr int kErrUnlisted = 1;

// A caught failure carries its error number; each routine that catches failures reports it once
// at its own boundary.
class Failure : public std::exception {
public:
  explicit Failure(int number) : number_(number) {}
  int Number() const { return number_; }
  const char* what() const noexcept override { return "tolvane failure"; }

private:
  int number_;
};

struct ErrorEntry {
  std::int16_t number;
  std::string text;
};
using ErrorTable = std::vector<ErrorEntry>;

// Fills the table with its 54 entries, leading blanks of the texts included.
void FillErrorTable(ErrorTable& table);
// The text of the entry with that number, or "Unknown Error".
std::string LookupErrorText(const ErrorTable& table, int number);
// One modal box, OK only: the error's text directly followed by the context, under the title.
void ShowError(Host& host, const ErrorTable& table, int number, std::string_view context, std::string_view title);

// The line of a list that a walk of the calculation is at: no list while none is walked.
struct LinePlace {
  const ComponentList* list = nullptr;
  int line = -1;
};

// Where a routine reports the failures it catches: the host's message boxes with the program's
// error table. A box shown while a walk is at a line tells the host that line first, so that the
// windows can say where the trouble lies.
struct ErrorReporter {
  Host& host;
  const ErrorTable& table;
  LinePlace* place = nullptr;

  void ShowError(int number, std::string_view context, std::string_view title) const;
  // A box of the program's own words, OK only.
  void ShowMessage(std::string_view title, std::string_view text) const;

private:
  void TellPlace() const;
};

// Checked arithmetic: C++ does not trap, so the failures are raised here. Both are inline: the
// recalculation checks the steps of every line with them.
// A result that is not finite is an overflow, 6.
inline double CheckFinite(double value) {
  if (!std::isfinite(value)) throw Failure(kErrOverflow);
  return value;
}

// A nonzero number divided by zero is 11, zero divided by zero 6; a non-finite quotient is 6.
inline double CheckedDivide(double numerator, double denominator) {
  if (denominator == 0.0) throw Failure(numerator == 0.0 || std::isnan(numerator) ? kErrOverflow : kErrDivisionByZero);
  return CheckFinite(numerator / denominator);
}

}  // namespace tolvane
