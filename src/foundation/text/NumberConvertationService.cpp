/*
 * Shortens a whole number to thousands, millions or billions with a letter, trying the largest
 * unit first and leaving anything below a thousand as it is.
 */
#include "foundation/text/NumberConvertationService.h"

#include "engine/core/Math.h"

namespace game {
namespace {

constexpr float K_COUNT = 1e3f;
constexpr float M_COUNT = 1e6f;
constexpr float B_COUNT = 1e9f;

std::string Format(float count, char letter) {
  // Works in whole tenths: 1999 arrives as 1.999, gives 19 tenths and so "1.9K", while 2000 gives
  // 20 tenths and so "2K".
  const int tenths = engine::FloorToInt(count * 10);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + letter;
}

}  // namespace

std::string NumberConvertationService::Short(int number) {
  const auto count = static_cast<float>(number);
  if (count >= B_COUNT) return Format(count / B_COUNT, 'B');
  if (count >= M_COUNT) return Format(count / M_COUNT, 'M');
  if (count >= K_COUNT) return Format(count / K_COUNT, 'K');
  return std::to_string(number);
}

}  // namespace game
