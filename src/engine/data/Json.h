#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Engine {

class Asset;
class AssetSource;
class ReferenceFixups;

/// Keeps its keys in the order in which they were written.
using Json = nlohmann::ordered_json;

/// A mistake in data. The message has the file, the place in it, and what was expected.
class DataError : public Error {
public:
    DataError(std::string_view file, std::string_view place, std::string_view problem)
        : Error("{}: {}{}{}", file, place, place.empty() ? "" : ": ", problem) {}
};

/// Comments are allowed. Throws `DataError`.
std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view file);

/// A number that a float can hold, as `Reader::AsFloat` takes it; nothing for any other value.
std::optional<float> FloatOf(const Json& value);

/// What all the values of one document share while it is read.
struct ReadContext {
    std::string file;
    bool skipUnknownFields = false;         ///< For saved records, which a newer version may have written.
    AssetSource* source = nullptr;          ///< Where the document came from, for the files beside it.
    ReferenceFixups* references = nullptr;  ///< Set while a template or scene is read.
};

/// One value of a JSON document together with its place there, so that every complaint can say where to look.
/// Each accessor throws `DataError` when the value is not what it asks for.
class Reader {
public:
    Reader(const Json& json, ReadContext& context, std::string place = {})
        : _json(&json), _context(&context), _place(std::move(place)) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    const std::string& AsString() const;

    /// The length of an array.
    std::size_t size() const;
    Reader operator[](std::size_t index) const;
    /// As `(*this)[index].AsFloat()` and `AsInteger`, but the item's place is only made when it is wrong: most of what
    /// a level holds is lists of numbers, and joining their places took longer than reading them.
    float FloatAt(std::size_t index) const;
    std::int64_t IntegerAt(std::size_t index, std::int64_t min, std::int64_t max) const;

    std::optional<Reader> Find(std::string_view key) const;
    Reader Get(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const Reader& value)>& visit) const;

    /// Needs "engine/data/Codec.h".
    template <class T>
    T As() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& json() const { return *_json; }
    ReadContext& context() const { return *_context; }
    const std::string& place() const { return _place; }

private:
    void Expect(bool holds, std::string_view expected) const;
    Reader Member(std::string_view key, const Json& value) const;

    const Json* _json;
    ReadContext* _context;
    std::string _place;
};

/// Writes compact JSON text.
class Writer {
public:
    void Null() { Value("null"); }
    void Bool(bool value) { Value(value ? "true" : "false"); }
    void Integer(std::int64_t value) { Value(std::to_string(value)); }
    /// The shortest text that reads back the same, always with a fraction. JSON has no NaN or infinity: they give 0.0.
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);

    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{'); }
    void Key(std::string_view key);
    void EndObject() { Close('}'); }

    const std::string& text() const { return _text; }

private:
    void Value(std::string_view text);
    void Open(char bracket);
    void Close(char bracket);

    std::string _text;
    bool _needsComma = false;
};

}
