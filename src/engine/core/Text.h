#pragma once

// Numbers to text and back, the same in every locale.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The shortest text that reads back as the same number: "1", "0.5", "1E-05".
std::string NumberText(float value);
std::string NumberText(double value);

/// Empty unless the whole text is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

using PatternValue = std::variant<int, std::int64_t, float, double, std::string_view>;

/// Fills in a pattern that comes from content: `{0}`, `{0:00}`, `{0:0.##}`, `{0:D2}`, `{0:F1}`.
/// A place that has no value stays as it is written.
std::string FillPattern(std::string_view pattern, const std::vector<PatternValue>& values);

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// The letters to insert, remove, change or swap with a neighbour to turn one name into the other, whatever
/// their case: 1 from "Sigth" to "Sight".
int EditDistance(std::string_view a, std::string_view b);
/// The names, those nearest to `name` first; equally near ones keep their order.
std::vector<std::string_view> NearestFirst(std::string_view name, std::vector<std::string_view> names);
/// ASCII letters only.
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

}  // namespace engine
