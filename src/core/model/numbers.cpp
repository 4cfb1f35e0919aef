#include "model/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/errors.h"
#include "model/fixed_field.h"

namespace tolvane {

namespace fixed_field {
// Kept out of line here too, where the general path's quick digits could take it in.
[[gnu::noinline]] bool ProductIsExact(double a, double b, double product) { return std::fma(a, b, -product) == 0.0; }
}  // namespace fixed_field

namespace {

using number_parse::IsBlank;
using number_parse::IsDigit;

// Where the number at the start of `text` ends: [begin, end) of sign, digits, point, decimals.
struct NumberSpan {
  std::size_t begin;
  std::size_t end;
  bool hasDigits;
};

NumberSpan ScanNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const std::size_t begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  }
  return {begin, i, digits};
}

double ConvertSpan(std::string_view text, NumberSpan span) {
  std::string_view number = text.substr(span.begin, span.end - span.begin);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Too many digits before the point for a double, or so many zeros after it that the value
    // underflows: tell the two apart by the first significant digit's place.
    const std::size_t point = number.find('.');
    const std::size_t firstNonZero = number.find_first_not_of("0.");
    const bool large =
        firstNonZero != std::string_view::npos && (point == std::string_view::npos || firstNonZero < point);
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

// Room for any double in fixed notation with the decimals the program asks for.
using FixedBuffer = std::array<char, 400>;

using fixed_field::kMostFastLength;
using fixed_field::WriteFixedFast;

// Copies `size` characters, at most twice the word it moves at a time: two overlapping moves of
// one word cover every size from one word to two, without a loop over the characters.
void CopyColumn(char* out, const char* text, std::size_t size) {
  const auto copyTwoWords = [&](auto word) {
    constexpr std::size_t kWord = sizeof word;
    std::memcpy(&word, text, kWord);
    std::memcpy(out, &word, kWord);
    std::memcpy(&word, text + size - kWord, kWord);
    std::memcpy(out + size - kWord, &word, kWord);
  };
  if (size >= sizeof(std::uint64_t))
    copyTwoWords(std::uint64_t{});
  else if (size >= sizeof(std::uint32_t))
    copyTwoWords(std::uint32_t{});
  else
    for (std::size_t i = 0; i < size; ++i) out[i] = text[i];
}

// Fixed notation into `buffer`; returns the text.
std::string_view WriteFixed(FixedBuffer& buffer, double value, int decimals) {
  if (value == 0.0) value = 0.0;  // an exact zero, also a negative one, prints without a sign
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  char* const end = buffer.data() + buffer.size();
  if (const char* begin = WriteFixedFast(end, value, decimals)) return {begin, static_cast<std::size_t>(end - begin)};
  const auto result = std::to_chars(buffer.data(), end, value, std::chars_format::fixed, decimals);
  return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

}  // namespace

namespace {

// One pass over the number at the start: its digits, leading zeros included, gathered into an
// integer. When there are few enough of them, that integer and the power of ten of its decimals
// are both exact, and one division, which rounds correctly, gives the very double of the full
// conversion; a longer number goes the full way over the same span. The same pass tells whether
// the text is plain: only blanks after the number, and digits in it unless the text is all blank.
NumberReading ReadNumber(std::string_view text) {
  using namespace number_parse;
  const char* const first = text.data();
  const char* const last = first + text.size();
  const char* p = first;
  while (p != last && IsBlank(*p)) ++p;
  const char* const begin = p;
  bool negative = false;
  if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
  const char* const digitsBegin = p;
  std::uint64_t digits = 0;  // wraps harmlessly past 19 digits: only a short number uses it
  while (p != last && IsDigit(*p)) digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
  std::size_t count = static_cast<std::size_t>(p - digitsBegin);
  std::size_t decimals = 0;
  if (p != last && *p == '.') {
    const char* const decimalsBegin = ++p;
    while (p != last && IsDigit(*p)) digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
    decimals = static_cast<std::size_t>(p - decimalsBegin);
    count += decimals;
  }
  const char* const end = p;
  while (p != last && IsBlank(*p)) ++p;
  const bool plain = begin == last || (count > 0 && p == last);
  if (count == 0) return {0.0, plain};
  if (count <= kMaxExactDigits) {
    const double value = static_cast<double>(digits) / kExactPowersOfTen[decimals];
    return {negative ? -value : value, plain};
  }
  return {ConvertNumberSpan(text, static_cast<std::size_t>(begin - first), static_cast<std::size_t>(end - first)),
          plain};
}

}  // namespace

double ParseNumber(std::string_view text) { return ReadNumber(text).value; }

double ConvertNumberSpan(std::string_view text, std::size_t begin, std::size_t end) {
  return ConvertSpan(text, {begin, end, true});
}

NumberReading NumberCache::Fill(Slot& slot, std::uint64_t chars, std::string_view text) {
  slot = {chars, ReadNumber(text), text.size()};
  return slot.reading;
}

std::optional<double> ParseStrictNumber(std::string_view text) {
  const NumberSpan span = ScanNumber(text);
  if (!span.hasDigits) return std::nullopt;
  std::size_t rest = span.end;
  while (rest < text.size() && IsBlank(text[rest])) ++rest;
  if (rest != text.size()) return std::nullopt;
  return ConvertSpan(text, span);
}

bool IsPlainNumber(std::string_view text) {
  const NumberSpan span = ScanNumber(text);
  // A blank or empty text is plain.
  if (span.begin == text.size()) return true;
  if (!span.hasDigits) return false;
  std::size_t rest = span.end;
  while (rest < text.size() && IsBlank(text[rest])) ++rest;
  return rest == text.size();
}

NumberReading ReadNumberText(std::string_view text) { return ReadNumber(text); }

std::int16_t RoundToCount(double value) {
  if (!(value >= -32768.5 && value < 32767.5)) throw Failure(kErrOverflow);
  // Rounded without a call into the maths library. Only the sign of a zero may differ from the
  // library's rounding, which the count drops.
  const double rounded = fixed_field::RoundToWhole(value);
  return static_cast<std::int16_t>(rounded);
}

std::string FormatFixed(double value, int decimals) {
  FixedBuffer buffer;
  return std::string(WriteFixed(buffer, value, decimals));
}

std::string FormatPlain(double value) {
  if (value == 0.0 || !std::isfinite(value)) return FormatFixed(value, 0);
  // 15 significant digits in scientific form, then written out as plain decimals.
  std::array<char, 64> buffer;
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
  std::string_view sci(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const std::size_t e = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text;
  const int pointAfter = exponent + 1;  // digits before the decimal point
  if (pointAfter <= 0) {
    text = "0." + std::string(static_cast<std::size_t>(-pointAfter), '0') + digits;
  } else if (static_cast<std::size_t>(pointAfter) >= digits.size()) {
    text = digits + std::string(static_cast<std::size_t>(pointAfter) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<std::size_t>(pointAfter)) + "." +
           digits.substr(static_cast<std::size_t>(pointAfter));
  }
  return negative ? "-" + text : text;
}

void WriteFormatField(char* out, double value, int width, int decimals) {
  const auto size = static_cast<std::size_t>(width);
  // The quick digits end where as many blanks begin, so that a column of any width up to that
  // length is one plain copy.
  std::array<char, 2 * kMostFastLength> quick;
  char* const end = quick.data() + kMostFastLength;
  if (size <= kMostFastLength) {
    if (const char* begin = WriteFixedFast(end, value, decimals)) {
      std::fill(end, quick.data() + quick.size(), ' ');
      CopyColumn(out, begin, size);
      return;
    }
  }
  FixedBuffer buffer;
  const std::string_view text = WriteFixed(buffer, value, decimals);
  for (std::size_t i = 0; i < size; ++i) out[i] = i < text.size() ? text[i] : ' ';
}

std::string FormatField(double value, int width, std::string_view pattern, std::string_view /*alignment*/) {
  const std::size_t point = pattern.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  std::string text(static_cast<std::size_t>(width), ' ');
  WriteFormatField(text.data(), value, width, decimals);
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace tolvane
