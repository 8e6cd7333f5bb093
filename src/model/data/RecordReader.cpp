/*
 * Parses a saved text and funnels each read through `Try`, which turns a `DataError` into a
 * remembered problem. Other exceptions pass through.
 */
#include "model/data/RecordReader.h"

namespace Pelmo::Model::Data {

RecordReader::RecordReader(const std::string& text) {
    const bool parsed = Try([&] {
        _json = Engine::ParseJson(text, _context.file);
        if (!root().IsObject()) root().Fail("expected an object");
    });
    // `root()` dereferences `_json`, so unusable text such as "[1]" is replaced by an empty
    // object; its problem stays noted.
    if (!parsed) _json = Engine::ParseJson("{}", _context.file);
}

bool RecordReader::Try(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Engine::DataError& error) {
        if (_problem.empty()) _problem = error.what();
        return false;
    }
}

std::vector<Engine::Reader> RecordReader::Items(std::string_view key) {
    std::vector<Engine::Reader> items;
    Try([&] {
        const auto list = root().Find(key);
        for (std::size_t i = 0; list && i < list->size(); ++i) items.push_back((*list)[i]);
    });
    return items;
}

// The upper bound keeps the cast from overflowing. With `min` 0, a stored -3 leaves `value`
// unchanged.
void RecordReader::Field(const Engine::Reader& object, std::string_view key, int& value, int min) {
    Try([&] {
        if (const auto field = object.Find(key))
            value = static_cast<int>(field->AsInteger(min, std::numeric_limits<int>::max()));
    });
}

}
