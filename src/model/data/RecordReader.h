#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Codec.h"

namespace Pelmo::Model::Data {

/// Reads a saved record piece by piece, so that one bad value costs the player that value and no more. It remembers
/// the first thing that was wrong. Include this from source files only.
class RecordReader {
public:
    explicit RecordReader(const std::string& text);

    /// An empty object when the text is no JSON.
    Engine::Reader root() { return {*_json, _context}; }
    const std::string& problem() const { return _problem; }

    /// Runs `read`, and answers whether it met nothing wrong.
    bool Try(const std::function<void()>& read);
    /// The items of the list under `key` of the root; none when it is missing or no list.
    std::vector<Engine::Reader> Items(std::string_view key);

    /// Leaves `value` alone when the field is missing or does not fit.
    template <class T>
    void Field(const Engine::Reader& object, std::string_view key, T& value) {
        Try([&] {
            if (const auto field = object.Find(key)) value = field->As<T>();
        });
    }
    /// The same for a number that is at least `min`.
    void Field(const Engine::Reader& object, std::string_view key, int& value, int min);

private:
    Engine::ReadContext _context{.file = "saved record", .skipUnknownFields = true};
    std::shared_ptr<Engine::Json> _json;
    std::string _problem;
};

}
