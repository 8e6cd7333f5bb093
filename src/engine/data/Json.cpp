/*
 * Reads parsed JSON through Reader and builds JSON text through Writer. A Reader only points at
 * its value and context, so both must outlive it; each child Reader extends its parent's place,
 * and Fail puts that place in the DataError. The list shortcuts FloatAt and IntegerAt skip
 * building a place and fall back to the ordinary accessors for whatever they do not accept. Writer
 * keeps one flag, which says whether the next value needs a comma before it.
 */
#include "engine/data/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// By hand: formatting the place of every value took longer than reading the value.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string joined;
    joined.reserve(size);
    for (const std::string_view part : parts) joined.append(part);
    return joined;
}

// The shortest text of the largest float lies a hair above it.
constexpr double kFloatLimit = 3.4028235e38;
// The bound is exclusive, because 2^63 is one more than the largest int64.
constexpr double kIntegerLimit = 0x1p63;
/// Below this, an integer and its double are the same number.
constexpr std::int64_t kExactInteger = std::int64_t{1} << 53;

template <class Number>
std::string NumberText(Number value) {
    std::string text = fmt::format("{}", std::isfinite(value) ? value : Number{0});
    // 3 is written as "3.0", while "1e+20" already reads as a floating-point number and stays.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}

std::optional<float> FloatOf(const Json& value) {
    if (!value.is_number() || std::abs(value.get<double>()) > kFloatLimit) return std::nullopt;
    // A value between the largest float and kFloatLimit passes the check above, so it is clamped
    // before the cast.
    return static_cast<float>(Clamp<double>(value.get<double>(), -kMaxFloat, kMaxFloat));
}

bool Reader::IsNull() const {
    return _json->is_null();
}

bool Reader::IsBool() const {
    return _json->is_boolean();
}

bool Reader::IsNumber() const {
    return _json->is_number();
}

bool Reader::IsString() const {
    return _json->is_string();
}

bool Reader::IsArray() const {
    return _json->is_array();
}

bool Reader::IsObject() const {
    return _json->is_object();
}

bool Reader::AsBool() const {
    Expect(IsBool(), "true or false");
    return _json->get<bool>();
}

double Reader::AsDouble() const {
    Expect(IsNumber(), "a number");
    return _json->get<double>();
}

float Reader::AsFloat() const {
    Expect(IsNumber(), "a number");
    const std::optional<float> value = FloatOf(*_json);
    Expect(value.has_value(), "a smaller number");
    return *value;
}

std::int64_t Reader::AsInteger(std::int64_t min, std::int64_t max) const {
    const double number = AsDouble();
    // 3.0 counts as whole and 2.5 does not. The magnitude is tested before the conversion below,
    // which could not represent a larger number.
    Expect(number == std::trunc(number) && std::abs(number) < kIntegerLimit, "a whole number");
    const auto value = _json->get<std::int64_t>();
    // The message is formatted only on failure, since this runs for every integer read here.
    if (value < min || value > max) Expect(false, fmt::format("a number from {} to {}", min, max));
    return value;
}

const std::string& Reader::AsString() const {
    Expect(IsString(), "a text");
    // The reference points into the document and lasts only as long as that text does.
    return _json->get_ref<const std::string&>();
}

std::size_t Reader::size() const {
    Expect(IsArray(), "a list");
    return _json->size();
}

Reader Reader::operator[](std::size_t index) const {
    // Asking for index 2 of a two-item list complains that at least 3 items were expected.
    if (index >= size()) Expect(false, fmt::format("at least {} items", index + 1));
    // One more than digits10 fits the longest index; to_chars adds no terminator, so the returned
    // end marks the length.
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
    return {(*_json)[index], *_context, Joined({_place, "[", std::string_view(digits.data(), end), "]"})};
}

float Reader::FloatAt(std::size_t index) const {
    if (index < size()) {
        if (const std::optional<float> value = FloatOf((*_json)[index])) return *value;
    }
    // Reached for a bad index or value, this makes the place and throws the matching complaint.
    return (*this)[index].AsFloat();
}

std::int64_t Reader::IntegerAt(std::size_t index, std::int64_t min, std::int64_t max) const {
    if (index < size()) {
        const Json& item = (*_json)[index];
        // Only exact integers: the full check decides about the rest, and words its complaint.
        std::optional<std::int64_t> value;
        // Unsigned numbers are tested as unsigned first, so a huge one cannot turn negative and
        // slip under the limit.
        if (item.is_number_unsigned()) {
            if (item.get<std::uint64_t>() < std::uint64_t{kExactInteger}) value = item.get<std::int64_t>();
        } else if (item.is_number_integer()) {
            if (item.get<std::int64_t>() > -kExactInteger) value = item.get<std::int64_t>();
        }
        if (value && *value >= min && *value <= max) return *value;
    }
    // A 3.0 ends up here too and is still accepted.
    return (*this)[index].AsInteger(min, max);
}

std::optional<Reader> Reader::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto found = _json->find(key);
    // Only a missing key gives nothing; a key holding null gives a Reader whose IsNull is true.
    return found == _json->end() ? std::nullopt : std::optional(Member(key, *found));
}

Reader Reader::Get(std::string_view key) const {
    auto found = Find(key);
    if (!found) Fail(fmt::format("expected the key \"{}\"", key));
    return *found;
}

void Reader::ForEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const {
    Expect(IsObject(), "an object");
    for (const auto& [key, value] : _json->get_ref<const Json::object_t&>()) visit(key, Member(key, value));
}

void Reader::Fail(std::string_view problem) const {
    throw DataError(_context->file, _place, problem);
}

void Reader::Expect(bool holds, std::string_view expected) const {
    if (holds) return;
    // Escaping to ASCII lets the message be cut at 40 characters without splitting one, and
    // replacing bad UTF-8 keeps dump from throwing its own error.
    const std::string found = _json->dump(-1, ' ', true, Json::error_handler_t::replace);
    Fail(fmt::format("expected {}, found {:.40}", expected, found));
}

Reader Reader::Member(std::string_view key, const Json& value) const {
    // The root has an empty place, so its members start without a dot: "a", then "a.b", then
    // "a.b[2]".
    return {value, *_context, _place.empty() ? std::string(key) : Joined({_place, ".", key})};
}

void Writer::Number(float value) {
    Value(NumberText(value));
}

void Writer::Number(double value) {
    Value(NumberText(value));
}

void Writer::String(std::string_view value) {
    // Dumping adds the quotes and escapes; invalid UTF-8 is replaced instead of throwing.
    Value(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Writer::Key(std::string_view key) {
    String(key);
    _text += ':';
    // String has just set the flag, and the value after the colon must not get a comma.
    _needsComma = false;
}

void Writer::Value(std::string_view text) {
    if (std::exchange(_needsComma, true)) _text += ',';
    _text += text;
}

void Writer::Open(char bracket) {
    // The bracket goes through Value because an array or object is itself an item of whatever
    // encloses it.
    Value({&bracket, 1});
    _needsComma = false;
}

void Writer::Close(char bracket) {
    // Appended directly, so no comma precedes the bracket, even when the container is empty.
    _text += bracket;
    _needsComma = true;
}

}
