#pragma once

#include <string>
#include <string_view>

namespace Engine::Unicode {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Replaces the contents of `characters`, whose storage is kept. Malformed bytes read as `kReplacement`.
void Decode(std::string_view utf8, std::u32string& characters);
std::string Encode(std::u32string_view characters);

/// Upper-cases Latin, Greek and Cyrillic letters whatever the process's locale; "ß" becomes "SS".
std::string ToUpper(std::string_view utf8);

/// A space at which a line may end. The no-break spaces are not.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two neighbours: after spaces and hyphens, and between the phrases of Japanese, which
/// end in punctuation or in hiragana.
bool CanBreakBetween(char32_t before, char32_t after);

}
