#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

namespace Engine {
namespace {

/// Readers recurse, so a hostile document must not choose how deep.
constexpr std::size_t kMaxDepth = 100;

/// Builds a document from the parser's events. The library's own builder copies all that an object holds each time the
/// object grows, which was most of the time of loading a level; this one makes each object once, at its end.
class Builder final : public Json::json_sax_t {
public:
    explicit Builder(std::string_view file) : _file(file) {}

    Json TakeDocument() { return std::move(_values.front()); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool key(string_t& name) override {
        _keys.push_back(name);
        return true;
    }

    bool start_array(std::size_t /*size*/) override { return Open(); }
    bool start_object(std::size_t /*size*/) override { return Open(); }

    bool end_array() override {
        const auto first = FirstOfInnermost();
        return Close(Json::array_t(std::move_iterator(first), std::move_iterator(_values.end())));
    }

    bool end_object() override {
        const auto first = FirstOfInnermost();
        const auto firstKey = _keys.end() - (_values.end() - first);
        Json::object_t members;
        members.reserve(static_cast<std::size_t>(_keys.end() - firstKey));
        for (auto name = firstKey; name != _keys.end(); ++name) members[*name] = std::move(first[name - firstKey]);
        _keys.erase(firstKey, _keys.end());
        return Close(std::move(members));
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override {
        // The library starts its message with a code in brackets.
        const std::string_view message = error.what();
        throw DataError(_file, {}, message.substr(message.find(' ') + 1));
    }

private:
    bool Add(Json value) {
        _values.push_back(std::move(value));
        return true;
    }

    bool Open() {
        if (_starts.size() == kMaxDepth) throw DataError(_file, {}, "nested too deeply");
        _starts.push_back(std::ssize(_values));
        return true;
    }

    bool Close(Json whole) {
        _values.erase(FirstOfInnermost(), _values.end());
        _starts.pop_back();
        return Add(std::move(whole));
    }

    std::vector<Json>::iterator FirstOfInnermost() { return _values.begin() + _starts.back(); }

    std::string_view _file;
    std::vector<Json> _values;            ///< Those of every list and object that is still open.
    std::vector<std::string> _keys;       ///< Likewise.
    std::vector<std::ptrdiff_t> _starts;  ///< Where in `_values` each open one begins.
};

}

std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view file) {
    Builder builder(file);
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::make_shared<Json>(builder.TakeDocument());
}

}
