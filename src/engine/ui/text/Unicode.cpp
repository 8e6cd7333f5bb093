/*
 * Converts between UTF-8 and whole characters, raises letters to capitals, and decides where a
 * line may break. Reading goes through `TakeCharacter`, which consumes at least one byte a call
 * and yields `kReplacement` for malformed input, so the loops over it end on any bytes.
 */
#include "engine/ui/text/Unicode.h"

#include <array>

namespace Engine::Unicode {

namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr std::u32string_view kEndsPhrase = U"、。，：！？）」』を";
constexpr std::u32string_view kNeverStartsLine = U"、。，：！？）」』ー…,.:;?!)%";

/// Every `stride`th character from `first` to `last` is a small letter whose capital lies `shift` away.
struct CaseRange {
    char32_t first;
    char32_t last;
    int shift;
    char32_t stride = 1;
};

// Ranges stop where the pattern changes: ÷ lies between ö and ø and has no capital, and small
// letters move from odd codes to even ones between ķ (0x137) and ĺ (0x13A).
constexpr CaseRange kCaseRanges[] = {
    {U'a', U'z', -32},   {U'à', U'ö', -32},   {U'ø', U'þ', -32},   {U'ÿ', U'ÿ', 121},   {U'ā', U'į', -1, 2},
    {U'ı', U'ı', -232},  {U'ĳ', U'ķ', -1, 2}, {U'ĺ', U'ň', -1, 2}, {U'ŋ', U'ŷ', -1, 2}, {U'ź', U'ž', -1, 2},
    {U'ș', U'ț', -1, 2}, {U'ά', U'ά', -38},   {U'έ', U'ί', -37},   {U'α', U'ρ', -32},   {U'ς', U'ς', -31},
    {U'σ', U'ϋ', -32},   {U'ό', U'ό', -64},   {U'ύ', U'ώ', -63},   {U'а', U'я', -32},   {U'ѐ', U'џ', -80},
    {U'ґ', U'ґ', -1},
};

char32_t ToUpper(char32_t character) {
    for (const CaseRange& range : kCaseRanges) {
        // The stride spares capitals that alternate with small letters: ą (0x105) is 4 past ā and
        // becomes 0x104, while Ą (0x104) is 3 past it and stays.
        if (character >= range.first && character <= range.last && (character - range.first) % range.stride == 0) {
            return static_cast<char32_t>(static_cast<int>(character) + range.shift);
        }
    }
    return character;
}

bool IsHiragana(char32_t character) {
    return character >= U'ぁ' && character <= U'ゖ';
}

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

/// Reads the character at the front of `utf8`, which is not empty, and removes it.
char32_t TakeCharacter(std::string_view& utf8) {
    static constexpr std::array<char32_t, 4> kSmallestByTrailing = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes from 0x80 to 0xBF only continue a character, and those above 0xF7 start none.
    if (lead < 0xC0 || lead > 0xF7) return kReplacement;

    const size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 trailing bytes.
    char32_t character = lead & (0x3FU >> trailing);
    for (size_t i = 0; i < trailing; ++i) {
        // The byte that does not fit is left for the next call: E3 81 41 gives a replacement, then
        // "A".
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (static_cast<unsigned char>(utf8.front()) & 0x3FU);
        utf8.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // A longer form than needed is refused: C0 AF would give 0x2F, which is below 0x80.
    const bool overlong = character < kSmallestByTrailing[trailing];
    return surrogate || overlong || character > kLastCharacter ? kReplacement : character;
}

}

void Decode(std::string_view utf8, std::u32string& characters) {
    characters.clear();
    while (!utf8.empty()) characters.push_back(TakeCharacter(utf8));
}

std::string Encode(std::u32string_view characters) {
    static constexpr std::array<char32_t, 4> kLeadByTrailing = {0, 0xC0, 0xE0, 0xF0};
    std::string utf8;
    for (const char32_t character : characters) {
        size_t trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead takes the highest bits and each further byte the next six: U+3042 becomes E3 81
        // 82.
        utf8.push_back(static_cast<char>(kLeadByTrailing[trailing] | character >> (6 * trailing)));
        while (trailing-- > 0) utf8.push_back(static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F)));
    }
    return utf8;
}

std::string ToUpper(std::string_view utf8) {
    std::u32string upper;
    while (!utf8.empty()) {
        const char32_t character = TakeCharacter(utf8);
        // Its capital is two letters, which the table's single shift cannot express.
        if (character == U'ß') {
            upper += U"SS";
        } else {
            upper += ToUpper(character);
        }
    }
    return Encode(upper);
}

bool IsBreakingSpace(char32_t character) {
    // A no-break space is not among these, so it allows no break and is not trimmed.
    return character == U' ' || character == U'\t' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Refusals come first: 、 ends a phrase, yet 、」 stays whole because 」 may not start a line.
    if (IsBreakingSpace(after) || IsAmong(after, kNeverStartsLine)) return false;
    if (IsBreakingSpace(before) || before == U'-') return true;
    // Hiragana followed by another script allows a break, so か漢 can part but 漢か cannot.
    return IsAmong(before, kEndsPhrase) || (IsHiragana(before) && !IsHiragana(after));
}

}
