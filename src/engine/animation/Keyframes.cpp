/*
 * Turns a line of text into keys and samples them at a time. The constructor cuts off the lag,
 * then reads either one wave or a list of keys; both pass through ReadValue, which settles the
 * width and collects names. A key whose value is a name stores that name's index. A finished
 * object has at least one key, with times that rise strictly, and Sample relies on both.
 */
#include "engine/animation/Keyframes.h"

#include <boost/describe/enum_from_string.hpp>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"

namespace Engine {

namespace {

/// Leaves out empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Without a separator the rest of the text is the last piece. The pieces are views, so the
        // text must outlive them.
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

float ReadNumber(std::string_view word) {
    float number = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "1.5s" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw Error("expected a number, found \"{}\"", word);
    }
    return number;
}

Color ReadColor(std::string_view word) {
    unsigned bits = 0;
    const char* end = std::from_chars(word.data() + 1, word.data() + word.size(), bits, 16).ptr;
    if (end != word.data() + word.size() || (word.size() != 7 && word.size() != 9)) {
        throw Error("expected #rrggbb or #rrggbbaa, found \"{}\"", word);
    }
    // Six digits get full alpha: #ff8000 becomes ff8000ff, which is then split from the top byte
    // down.
    if (word.size() == 7) bits = bits << 8U | 0xffU;
    return Color(bits >> 24U, bits >> 16U & 0xffU, bits >> 8U & 0xffU, bits & 0xffU) / 255.0f;
}

// The word must not be empty, which Split ensures.
bool IsName(std::string_view word) {
    return std::isalpha(static_cast<unsigned char>(word.front())) != 0;
}

}

Keyframes::Keyframes(std::string_view text, Ease ease) {
    if (const std::size_t semicolon = text.find(';'); semicolon != std::string_view::npos) {
        const auto option = Split(text.substr(semicolon + 1), ' ');
        if (option.size() != 2 || option[0] != "lag") throw Error("expected \"lag SECONDS\" after the semicolon");
        _lag = ReadNumber(option[1]);
        text = text.substr(0, semicolon);
    }
    const auto words = Split(text, ' ');
    if (!words.empty() && words[0] == "wave") {
        ReadWave({words.begin() + 1, words.end()});
    } else {
        for (const std::string_view key : Split(text, ',')) ReadKey(key, ease);
    }
    if (_keys.empty()) throw Error("expected keys such as \"0: 1, .5: 2\"");
}

void Keyframes::ReadWave(std::vector<std::string_view> words) {
    // A count above zero is what marks this as a wave, and it is one unless the text says
    // otherwise.
    _waveCycles = 1.0f;
    // Options are taken from the end in either order. "8 x2 @.25" gives a phase of .25, then two
    // cycles, and leaves 8 as the amplitude.
    while (!words.empty() && (words.back().starts_with('x') || words.back().starts_with('@'))) {
        (words.back().starts_with('x') ? _waveCycles : _wavePhase) = ReadNumber(words.back().substr(1));
        words.pop_back();
    }
    ReadValue(words, _keys.emplace_back());
    if (_waveCycles <= 0.0f || !_names.empty()) throw Error("expected \"wave AMPLITUDE xCYCLES @PHASE\"");
}

void Keyframes::ReadKey(std::string_view text, Ease ease) {
    Key key{.ease = ease};
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        const auto time = Split(text.substr(0, colon), ' ');
        // Split strips the spaces around the time. If that does not leave exactly one word, the
        // raw text goes to ReadNumber, which refuses it and quotes it in the error.
        key.time = ReadNumber(time.size() == 1 ? time[0] : text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    // A key without a time is at 0, so only the first can leave it out. Equal times are refused
    // because Sample divides the span between neighbours.
    if (key.time < 0.0f || (!_keys.empty() && key.time <= _keys.back().time)) {
        throw Error("the key at {} s is out of order: times must rise from 0", key.time);
    }

    auto words = Split(text, ' ');
    // A lone word is a value even if it is a name, so "on" is not taken for an ease.
    if (words.size() > 1 && IsName(words.back())) {
        const std::string name(words.back());
        key.jumps = name == "Step";
        if (!key.jumps && !boost::describe::enum_from_string(name.c_str(), key.ease)) {
            throw Error("unknown ease \"{}\"", name);
        }
        words.pop_back();
    }
    ReadValue(words, key);
    _keys.push_back(key);
    // With names, each key must have added exactly one; "a, 2" leaves one name for two keys and
    // fails.
    if (!_names.empty() && _names.size() != _keys.size()) throw Error("names and numbers are mixed");
}

void Keyframes::ReadValue(const std::vector<std::string_view>& words, Key& key) {
    int width = static_cast<int>(words.size());
    if (width < 1 || width > 4) throw Error("expected a value of one to four numbers");

    const std::string_view first = words[0];
    if (width > 1) {
        for (int i = 0; i < width; ++i) key.value[i] = ReadNumber(words[static_cast<std::size_t>(i)]);
    } else if (first.starts_with('#')) {
        key.value = ReadColor(first);
        width = 4;
    } else if (first == "on" || first == "off") {
        key.value = Vec4(first == "on" ? 1.0f : 0.0f);
        key.jumps = true;
    } else if (IsName(first)) {
        // The index is taken before the name is added, so the first name is 0.
        key.value = Vec4(static_cast<float>(_names.size()));
        key.jumps = true;
        _names.emplace_back(first);
    } else {
        // One number fills all four components, which lets a key of width 1 stand beside wider
        // ones.
        key.value = Vec4(ReadNumber(first));
    }

    if (width > 1 && _width > 1 && width != _width) throw Error("values of {} and of {} numbers", _width, width);
    _width = std::max(_width, width);
}

Vec4 Keyframes::Sample(float time, float clipLength) const {
    // The cycles are spread over the clip: "wave 8 x2" in a clip of 1 s reaches 8 at .125 s, a
    // quarter of its first cycle.
    if (IsWave()) return _keys[0].value * std::sin(2.0f * kPi * (_waveCycles * time / clipLength + _wavePhase));

    // A time exactly on a key already counts as past it. Before the first key its value holds, and
    // after the last one that value stays.
    const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
    if (next == _keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == _keys.end() || next->jumps) return previous.value;
    // The ease is that of the key being approached. From "0: 1, .5: 2" with a linear ease, .25 s
    // is halfway and gives 1.5.
    return LerpUnclamped(previous.value, next->value,
                         Evaluate(next->ease, InverseLerp(previous.time, next->time, time)));
}

}
