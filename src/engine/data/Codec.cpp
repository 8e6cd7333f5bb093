/*
 * Turns JSON numbers, colour texts and enumeration names into C++ values for the templates in
 * Codec.h. ReadVectorItem is the quick path for lists and hands anything unusual to ReadVector,
 * which also takes colours and words the complaints. Both work on a span whose size says which
 * vector is being filled.
 */
#include "engine/data/Codec.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

void ReadHexColor(std::span<float> channels, const Reader& reader) {
    std::string text = reader.AsString();
    // An omitted alpha means opaque. "#ff8000" becomes "#ff8000ff", so the shifts by 24, 16, 8 and
    // 0 give 1.0, about 0.502, 0.0 and 1.0.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop at the very end, or "#12345g78" would pass as the digits before the g.
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        reader.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i] = static_cast<float>((bits >> (24 - 8 * i)) & 0xff) / 255.0f;
    }
}

/// A `Vec3` may leave out z, which then keeps its value.
bool FitsVector(std::size_t count, std::span<const float> components) {
    return count == components.size() || (count == 2 && components.size() == 3);
}

}

void FailUnknownName(const Reader& reader, std::string_view what, std::string_view name,
                     std::span<const std::string_view> known) {
    reader.Fail(fmt::format("unknown {} \"{}\"; expected one of: {}", what, name, fmt::join(known, ", ")));
}

void ReadVector(std::span<float> components, const Reader& reader) {
    if (components.size() == 4 && reader.IsString()) return ReadHexColor(components, reader);
    const std::size_t count = reader.size();
    if (!FitsVector(count, components)) reader.Fail(fmt::format("expected {} numbers", components.size()));
    for (std::size_t i = 0; i < count; ++i) components[i] = reader.FloatAt(i);
}

void ReadVectorItem(std::span<float> components, const Reader& list, std::size_t index) {
    const Json* item = list.IsArray() && index < list.json().size() ? &list.json()[index] : nullptr;
    const std::size_t count = item && item->is_array() ? item->size() : 0;
    // Numbers gather here first, so a bad item leaves the target untouched until ReadVector
    // decides.
    std::array<float, 4> read{};
    std::size_t fitting = 0;
    if (FitsVector(count, components)) {
        for (const Json& number : *item) {
            const std::optional<float> value = FloatOf(number);
            if (!value) break;
            read.at(fitting++) = *value;
        }
    }
    // A colour text, a missing item and a wrong length all arrive here with a count of 0 or too
    // few fitting numbers.
    if (count == 0 || fitting != count) return ReadVector(components, list[index]);
    std::copy_n(read.begin(), count, components.begin());
}

int EnumTable::Read(const Reader& reader) const {
    if (reader.IsString()) {
        const auto found = std::ranges::find(names, reader.AsString());
        if (found == names.end()) FailUnknownName(reader, "name", reader.AsString(), names);
        // Both lists are filled in pairs, so a name's position finds its value.
        return values[found - names.begin()];
    }
    const int value = reader.As<int>();
    if (std::ranges::find(values, value) == values.end())
        FailUnknownName(reader, "value", std::to_string(value), names);
    return value;
}

}
