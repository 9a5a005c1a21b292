#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Stands for what is no character.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The character that begins at `at`, which must lie inside the text and moves past it. Bytes that are not
/// valid UTF-8 read as the replacement character.
char32_t ReadUtf8(std::string_view text, std::size_t& at);
void AppendUtf8(std::string& text, char32_t character);

}  // namespace engine
