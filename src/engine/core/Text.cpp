/*
 * Turns numbers into text and back, fills patterns and compares names. Parse reads every number
 * here: what callers pass in, the exponent in ShortestText and the digits inside a pattern's
 * places. FillPattern cuts out each place and hands it to FormatValue, which uses NumberText when
 * there is no format and FormatNumber when there is one. The pieces that Trim and Split return
 * point into the caller's text, so that text must outlive them.
 */
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and so fails,
  // where dropping it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The second test refuses trailing characters, as in "12a"; the first catches empty text and
  // numbers that do not fit.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Uses the exponent form below 0.0001 and from `plainDigits` whole digits up.
template <class Number>
std::string ShortestText(Number value, int plainDigits) {
  // These two must go first: their text has no exponent, and the dereference below relies on one.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const auto write = [value](std::chars_format format) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, std::end(buffer), value, format).ptr);
  };
  const std::string scientific = write(std::chars_format::scientific);
  // For 100000 the text is "1e+05", and Parse reads "+05" as 5.
  const int exponent = *Parse<int>(std::string_view(scientific).substr(scientific.find('e') + 1));
  return exponent < -4 || exponent >= plainDigits ? ToUpper(scientific) : write(std::chars_format::fixed);
}

/// `format` is "D2" or "F1", or a picture of the digits such as "00" or "0.##".
std::string FormatNumber(double value, std::string_view format) {
  // The format must not be empty, since its first character is read at once.
  int wholeDigits = 1, decimals = 0, optionalDecimals = 0;
  if (format[0] == '0' || format[0] == '#') {
    const std::size_t point = std::min(format.find('.'), format.size());
    wholeDigits = static_cast<int>(std::count(format.begin(), format.begin() + point, '0'));
    // For "0.##" the point is at 1, which gives 4 - 1 - 1 = 2 decimals, both optional. Without a
    // point the difference is -1, hence the floor of 0.
    decimals = std::max(0, static_cast<int>(format.size() - point) - 1);
    optionalDecimals = static_cast<int>(std::count(format.begin() + point, format.end(), '#'));
  } else if (format[0] == 'D' || format[0] == 'd') {
    wholeDigits = std::clamp(Parse<int>(format.substr(1)).value_or(1), 1, 20);
  } else {
    // Any other first letter is treated like F; without a readable count there are two decimals.
    decimals = std::clamp(Parse<int>(format.substr(1)).value_or(2), 0, 15);
  }

  // Rounding here, on the absolute value, sends halves away from zero: 2.5 becomes 3 and -2.5
  // becomes -3 under "0".
  const double unit = std::pow(10.0, decimals), rounded = std::round(std::abs(value) * unit) / unit;
  std::string text = fmt::format("{:0{}.{}f}", rounded,
                                 std::max(1, wholeDigits + (decimals > 0 ? decimals + 1 : 0)), decimals);
  // Only optional places lose their zeros: under "0.##", 10 goes from "10.00" to "10." and then
  // "10", keeping its whole zero.
  for (; optionalDecimals > 0 && text.ends_with('0'); optionalDecimals--) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  // The sign depends on the rounded value too, so -0.4 under "0" gives "0" and not "-0".
  return value < 0 && rounded > 0 ? "-" + text : text;
}

std::string FormatValue(const PatternValue& value, std::string_view format) {
  return std::visit(
      [format]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(held);
        } else if constexpr (std::is_integral_v<T>) {
          return format.empty() ? std::to_string(held) : FormatNumber(static_cast<double>(held), format);
        } else {
          return format.empty() ? NumberText(held) : FormatNumber(held, format);
        }
      },
      value);
}

std::string ShiftLetters(std::string text, char from, char to) {
  for (char& letter : text) {
    // Bytes of longer UTF-8 characters lie outside both ranges of letters and pass unchanged.
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return text;
}

}  // namespace

// A float of 1234567 stays plain, while 10000000 has exponent 7 and becomes "1E+07".
std::string NumberText(float value) { return ShortestText(value, 7); }
std::string NumberText(double value) { return ShortestText(value, 15); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

// "{0:00}/{1}" with 7 and 12 gives "07/12". Values go into the result and not back into the
// pattern, so braces inside a value are not filled in.
std::string FillPattern(std::string_view pattern, const std::vector<PatternValue>& values) {
  std::string text;
  for (std::size_t close; (close = pattern.find('}')) != std::string_view::npos;
       pattern.remove_prefix(close + 1)) {
    // The nearest brace to the left opens the place; earlier ones are copied as text.
    const std::size_t open = pattern.rfind('{', close);
    const auto place = open == std::string_view::npos ? "" : pattern.substr(open + 1, close - open - 1);
    const std::size_t colon = std::min(place.find(':'), place.size());
    const auto index = Parse<std::size_t>(place.substr(0, colon));
    if (index && *index < values.size()) {
      text += pattern.substr(0, open);
      // Without a colon this start is the end of the place, which yields an empty format.
      text += FormatValue(values[*index], place.substr(std::min(colon + 1, place.size())));
    } else {
      text += pattern.substr(0, close + 1);
    }
  }
  return text += pattern;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const std::size_t first = text.find_first_not_of(BLANKS);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty text is found at every position, so the loop would never end.
  if (from.empty()) return text;
  // Stepping past the replacement keeps it from being searched again, so replacing "a" with "aa"
  // ends.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

int EditDistance(std::string_view a, std::string_view b) {
  const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  const auto same = [&](char x, char y) { return lower(x) == lower(y); };
  // Three rows of the table of distances between the starts of the two names.
  std::vector<int> beforeLast(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); j++) last[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); i++) {
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); j++) {
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      // A swap builds on the row two back: for "Sigth" and "Sight" the last cell takes the 0 of
      // "Sig" against "Sig" and adds 1.
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
        row[j] = std::min(row[j], beforeLast[j - 2] + 1);
    }
    // The two swaps move each row back by one and leave the oldest as scratch space, so the
    // finished row is in `last`.
    std::swap(beforeLast, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

std::vector<std::string_view> NearestFirst(std::string_view name, std::vector<std::string_view> names) {
  // The distance is worked out anew for each comparison, so long lists cost more than one pass.
  std::ranges::stable_sort(names, {}, [name](std::string_view known) { return EditDistance(name, known); });
  return names;
}

std::string ToLower(std::string text) { return ShiftLetters(std::move(text), 'A', 'a'); }
std::string ToUpper(std::string text) { return ShiftLetters(std::move(text), 'a', 'A'); }

}  // namespace engine
