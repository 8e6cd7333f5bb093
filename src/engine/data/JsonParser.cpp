/*
 * Turns JSON text into a Json tree by recursive descent, and throws DataError with line and column
 * at the first thing that does not fit. ParseJson makes a Parser for one text; Document reads one
 * value, and Value picks a reader by its first character, which for lists and objects calls Value
 * again. The readers share the position _at and leave it just past what they read, so that the
 * next can go on from there. Values and keys wait on two stacks until their container closes, and
 * the finished tree gets a deleter that empties it first.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

namespace Engine {
namespace {

/// Readers recurse, so a hostile document must not choose how deep.
constexpr std::size_t kMaxDepth = 100;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Reads a whole document: standard JSON, with comments. The library's own reader goes a character at a time through
/// a buffer, and its numbers through the C library; this one copies runs of plain characters and converts numbers
/// where they stand, in less than half the instructions.
class Parser {
public:
    // Keeps views only, so the text and the file name must outlive the parser. A byte order mark
    // is passed only at the very start; later on, outside texts and comments, it fails like any
    // other unexpected character.
    Parser(std::string_view text, std::string_view file) : _text(text), _file(file) {
        if (_text.starts_with(kByteOrderMark)) _at = kByteOrderMark.size();
    }

    Json Document() {
        SkipSpace();
        // The outermost value has depth 0 and each open bracket adds one, so 100 nested brackets
        // are read and the 101st fails in Open.
        Json document = Value(0);
        SkipSpace();
        // Without this check `1 2` would be read as 1, and the rest ignored.
        if (_at < _text.size()) Fail("expected the end of the document");
        return document;
    }

private:
    // Expects _at on the value's first character, so callers skip space before. What starts no
    // other value goes to Number, which fails with "expected a value" unless it finds a digit, or
    // a minus and a digit.
    Json Value(std::size_t depth) {
        if (_at == _text.size()) Fail("expected a value, found the end of the document");
        switch (_text[_at]) {
            case '{': return Object(depth + 1);
            case '[': return Array(depth + 1);
            case '"': return String();
            case 't': return Word("true", true);
            case 'f': return Word("false", false);
            case 'n': return Word("null", nullptr);
            default: return Number();
        }
    }

    // Pushes its keys and values on the shared stacks, and takes them off again once the bracket
    // closes. Nested containers have removed theirs by then, so the values from `first` up belong
    // to this object alone.
    Json Object(std::size_t depth) {
        Open(depth);
        const std::size_t first = _values.size();
        if (!Take('}')) {
            // A comma promises another member, so `{"a":1,}` fails at the closing brace.
            do {
                SkipSpace();
                if (Peek() != '"') Fail("expected a key in quotes");
                _keys.push_back(Text());
                SkipSpace();
                Expect(':');
                SkipSpace();
                _values.push_back(Value(depth));
                SkipSpace();
            } while (Take(','));
            Expect('}');
        }
        const std::size_t count = _values.size() - first;
        // Lists push values without keys, so the two stacks differ in height, and the first key is
        // counted back from the top: with 5 keys waiting and 2 members, this object's keys start
        // at 3.
        const std::size_t firstKey = _keys.size() - count;
        Json::object_t members;
        members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::string& key = _keys[firstKey + i];
            Json& value = _values[first + i];
            // The last of a repeated key wins, in the place of the first.
            const auto repeated = std::ranges::find(members, key, &Json::object_t::value_type::first);
            // So `{"a":1,"b":2,"a":3}` gives a = 3, then b = 2.
            if (repeated != members.end()) {
                repeated->second = std::move(value);
            } else {
                members.emplace_back(std::move(key), std::move(value));
            }
        }
        // What is left of these keys must go, or the enclosing object would count them among its
        // own.
        _keys.resize(firstKey);
        return Json(Taken(first, std::move(members)));
    }

    Json Array(std::size_t depth) {
        Open(depth);
        const std::size_t first = _values.size();
        if (!Take(']')) {
            do {
                SkipSpace();
                _values.push_back(Value(depth));
                SkipSpace();
            } while (Take(','));
            Expect(']');
        }
        const auto items = _values.begin() + static_cast<std::ptrdiff_t>(first);
        // The list takes over the values before Taken erases their places, because an argument is
        // complete before the function's body runs. For `[]` the range is empty.
        return Json(Taken(first, Json::array_t(std::move_iterator(items), std::move_iterator(_values.end()))));
    }

    /// Made at once from the values of a list or an object, which leave the stack: a container that grows as it is
    /// read moves all that it holds each time.
    template <class Whole>
    Whole Taken(std::size_t first, Whole whole) {
        _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(first), _values.end());
        return whole;
    }

    /// Past the bracket, and the space after it.
    void Open(std::size_t depth) {
        // Checked before the bracket is passed, so that the error points at it.
        if (depth > kMaxDepth) Fail("nested too deeply");
        ++_at;
        SkipSpace();
    }

    Json String() { return Json(Text()); }

    // Starts on the opening quote, ends past the closing one and returns the content decoded.
    // Plain characters are appended a run at a time; a quote, a backslash, a control character or
    // a byte from 0x80 up ends the run and is dealt with by itself.
    std::string Text() {
        ++_at;
        std::string text;
        while (true) {
            const std::size_t plain = _at;
            while (_at < _text.size() && IsPlain(_text[_at])) ++_at;
            text.append(_text.substr(plain, _at - plain));
            if (_at == _text.size()) Fail("expected the end of a text");
            const auto byte = static_cast<unsigned char>(_text[_at]);
            if (byte == '"') break;
            if (byte == '\\') {
                Escape(text);
            } else if (byte < 0x20) {
                Fail("a text holds a control character; write it with a backslash");
            } else {
                Utf8(text);
            }
        }
        ++_at;
        return text;
    }

    static bool IsPlain(char character) {
        // Where char is signed, bytes from 0x80 up would be negative without this cast.
        const auto byte = static_cast<unsigned char>(character);
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    }

    void Escape(std::string& text) {
        ++_at;
        if (_at == _text.size()) Fail("expected the end of a text");
        const char letter = _text[_at++];
        switch (letter) {
            case '"': text += '"'; return;
            case '\\': text += '\\'; return;
            case '/': text += '/'; return;
            case 'b': text += '\b'; return;
            case 'f': text += '\f'; return;
            case 'n': text += '\n'; return;
            case 'r': text += '\r'; return;
            case 't': text += '\t'; return;
            case 'u': break;
            // One step back, so that the error shows the unknown letter and not what follows it.
            default: --_at; Fail("unknown escape after a backslash");
        }
        char32_t code = HexQuad();
        // Codes from D800 to DFFF are halves of a UTF-16 pair and no characters by themselves. A
        // high half must be followed at once by an escaped low half, or there would be nothing
        // valid to write as UTF-8.
        if (code >= 0xDC00 && code <= 0xDFFF) Fail("a low surrogate without a high one");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!_text.substr(_at).starts_with("\\u")) Fail("a high surrogate without a low one");
            _at += 2;
            const char32_t low = HexQuad();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without a low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, code);
    }

    // Reads exactly four digits of either case, the highest first, so `00e9` gives 0xE9. If the
    // document ends too early, Peek gives '\0', which is no digit and fails here.
    char32_t HexQuad() {
        char32_t code = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            const char digit = Peek();
            const int value = IsDigit(digit)                   ? digit - '0'
                              : (digit >= 'a' && digit <= 'f') ? digit - 'a' + 10
                              : (digit >= 'A' && digit <= 'F') ? digit - 'A' + 10
                                                               : -1;
            if (value < 0) Fail("expected four hexadecimal digits after \\u");
            code = code << 4 | static_cast<char32_t>(value);
        }
        return code;
    }

    // The lead byte tells the length, and each byte after it carries six bits: 0xE9 becomes C3 A9,
    // and 0x1F600 becomes F0 9F 98 80. Escape has already joined or refused surrogates.
    static void AppendUtf8(std::string& text, char32_t code) {
        const auto put = [&](char32_t bits) { text += static_cast<char>(bits); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
    }

    /// One character of two to four bytes, which must be well formed.
    void Utf8(std::string& text) {
        // Gives 0 past the end. That lies outside the ranges below, so a character cut short by
        // the end of the document is refused without a check of its own.
        const auto byte = [&](std::size_t offset) {
            return _at + offset < _text.size() ? static_cast<unsigned char>(_text[_at + offset]) : 0;
        };
        const unsigned char lead = byte(0);
        // The range of the second byte, which also refuses long forms and surrogates; the others are 80 to BF.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only start long forms, and leads above F4 only codes past 0x10FFFF. Like
        // a stray byte from 80 to BF, they leave the length at 0.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 80 80 would be a long form of 0, and ED A0 80 the surrogate D800.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // In the same way, F0 80 80 80 would be a long form, and F4 90 80 80 would be
            // 0x110000, one past the last code.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        bool valid = length > 0 && byte(1) >= low && byte(1) <= high;
        for (int i = 2; i < length; ++i) valid = valid && byte(i) >= 0x80 && byte(i) <= 0xBF;
        if (!valid) Fail("a text that is not UTF-8");
        text.append(_text.substr(_at, static_cast<std::size_t>(length)));
        _at += static_cast<std::size_t>(length);
    }

    // Does not look at what follows the word: in `trues` the word is taken, and the caller then
    // fails on the s.
    Json Word(std::string_view word, Json value) {
        if (!_text.substr(_at).starts_with(word)) Fail("expected a value");
        _at += word.size();
        return value;
    }

    // Walks through the grammar itself before converting, because from_chars also accepts forms
    // that JSON refuses, such as `.5`. No digit is read after a leading 0, so in `01` the 1 is
    // left over and the caller fails on it.
    Json Number() {
        const std::size_t start = _at;
        Take('-');
        if (!Take('0')) {
            if (!IsDigit(Peek())) Fail("expected a value");
            SkipDigits();
        }
        bool whole = true;
        if (Take('.')) {
            whole = false;
            if (!IsDigit(Peek())) Fail("expected a digit after the point");
            SkipDigits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            whole = false;
            ++_at;
            if (!Take('+')) Take('-');
            if (!IsDigit(Peek())) Fail("expected a digit in the exponent");
            SkipDigits();
        }
        const std::string_view token = _text.substr(start, _at - start);
        const char* first = token.data();
        const char* last = token.data() + token.size();
        // Whole numbers stay integers, signed with a minus and unsigned without, because a double
        // is exact only up to 2^53. One that does not fit, such as 18446744073709551616, falls
        // through and becomes a double.
        if (whole && token[0] == '-') {
            std::int64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) return value;
        } else if (whole) {
            std::uint64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) return value;
        }
        double value = 0.0;
        if (std::from_chars(first, last, value).ec != std::errc()) {
            // Out of range: the C library tells a number too small, which becomes 0, from one too large.
            value = std::strtod(std::string(token).c_str(), nullptr);
        }
        // 1e-400 has become 0 and passes, while 1e400 has become infinite and is refused. The
        // position goes back to the start so that the error points at the number and not behind
        // it.
        if (!std::isfinite(value)) {
            _at = start;
            Fail(fmt::format("the number {:.40} is too large", token));
        }
        return value;
    }

    static bool IsDigit(char character) { return character >= '0' && character <= '9'; }

    void SkipDigits() {
        while (IsDigit(Peek())) ++_at;
    }

    // Treats comments as space, so they may stand wherever space may. It returns at the end of the
    // document or on the first character that is neither.
    void SkipSpace() {
        while (_at < _text.size()) {
            const char character = _text[_at];
            if (character == ' ' || character == '\n' || character == '\r' || character == '\t') {
                ++_at;
            } else if (character == '/') {
                SkipComment();
            } else {
                return;
            }
        }
    }

    void SkipComment() {
        const std::string_view rest = _text.substr(_at);
        if (rest.starts_with("//")) {
            // The line break stays for SkipSpace. A comment on the last line may end with the
            // document instead.
            const std::size_t end = rest.find_first_of("\n\r");
            _at = end == std::string_view::npos ? _text.size() : _at + end;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = rest.find("*/", 2);
            if (end == std::string_view::npos) Fail("a comment that is never closed with */");
            _at += end + 2;
        } else {
            Fail("expected / or * after /");
        }
    }

    // The '\0' stands for the end, which lets callers test the next character without a bounds
    // check; none of them accepts it as part of a value.
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    bool Take(char character) {
        if (Peek() != character) return false;
        ++_at;
        return true;
    }

    void Expect(char character) {
        if (!Take(character)) Fail(fmt::format("expected '{}'", character));
    }

    // Works out the place from _at only now, so that reading need not keep count of lines. In "{\n
    // x" with _at = 4, one line break comes before, and the column is 4 - 2 + 1 = 3. Columns count
    // bytes, and the character found is shown only if it is printable ASCII.
    [[noreturn]] void Fail(std::string_view problem) const {
        const std::string_view before = _text.substr(0, _at);
        const auto line = std::ranges::count(before, '\n') + 1;
        const std::size_t lineStart = before.find_last_of('\n');
        const std::size_t column = _at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        const char next = Peek();
        const std::string found = next > ' ' && next <= '~' ? fmt::format(", found '{}'", next) : std::string();
        throw DataError(_file, {}, fmt::format("line {}, column {}: {}{}", line, column, problem, found));
    }

    std::string_view _text;
    std::string_view _file;
    std::size_t _at = 0;
    std::vector<Json> _values;  ///< Those of every list and object that is still open.
    // Of the objects that are still open, including a key whose value is being read.
    std::vector<std::string> _keys;
};

/// Empties the lists and objects from the leaves up, so that each is freed without children. The library's own
/// destructor moves every value of the tree onto a stack first, which took as long as freeing them; the parser's
/// limit on depth keeps this recursion short.
void EmptyFromTheLeaves(Json& value) {
    if (value.is_array()) {
        auto& items = value.get_ref<Json::array_t&>();
        for (Json& item : items) EmptyFromTheLeaves(item);
        items.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        for (auto& member : members) EmptyFromTheLeaves(member.second);
        members.clear();
    }
}

}

std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view file) {
    // The deleter runs when the last owner lets go. A text that fails throws from Document, so the
    // caller never receives null or half a tree.
    return {new Json(Parser(text, file).Document()), [](Json* json) {
                EmptyFromTheLeaves(*json);
                delete json;
            }};
}

}
