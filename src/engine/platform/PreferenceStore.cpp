/*
 * Keeps preferences as a JSON object in memory, which the setters change without touching the
 * disk. Save turns the whole object into text on the caller's thread and hands it to the
 * background writer, so the two threads never share `values`. Loading falls back from the main
 * file to the previous one. With an empty folder nothing is read or written, and the store lasts
 * as long as the object.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/OnceLog.h"
#include "engine/platform/SafeFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Values = nlohmann::json;

constexpr int kIndent = 1;
/// The store is flat. Writing nested values back recurses, so a damaged file must not nest without bound.
constexpr int kMaxDepth = 32;

Values ParseValues(const std::string& text) {
    // The parser calls this as it goes, so depth 33 ends the parse at once. Returning true keeps
    // the value.
    Values values = Values::parse(text, [](int depth, Values::parse_event_t, const Values&) {
        if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
        return true;
    });
    if (!values.is_object()) throw std::runtime_error("expected a JSON object");
    return values;
}

template <typename Number>
bool IsInRangeOf(const Values& value) {
    // A double holds every int and float exactly, so the limits compare without rounding:
    // 3000000000 fails for int instead of being cut down by the conversion.
    const auto number = value.get<double>();
    return number >= double{std::numeric_limits<Number>::lowest()} &&
           number <= double{std::numeric_limits<Number>::max()};
}

}

struct PreferenceStore::State {
    /// Answers whether the file was there and good.
    bool Read(const fs::path& path) {
        try {
            const std::optional<std::string> text = ReadFileIfPresent(path);
            if (text) values = ParseValues(*text);
            // An absent file also answers false, but is not listed as unreadable.
            return text.has_value();
        } catch (const std::exception& error) {
            log.Error(fmt::format("[PreferenceStore] {} is unreadable and will be set aside: {}", path.string(),
                                  error.what()));
            unreadable.push_back(path);
            return false;
        }
    }

    /// Runs on the writer's thread, which alone touches `unreadable` once the store has been read.
    void Write(const std::string& text) {
        try {
            fs::create_directories(folder);
            const FolderLock lock(folder);
            // An entry leaves the list only after its file has been dealt with. If SetFileAside
            // throws, the entry stays for the next save and the replacement below is not reached.
            for (; !unreadable.empty(); unreadable.pop_back()) {
                // symlink_status does not follow links, so a link to nothing still counts as
                // present.
                if (fs::exists(fs::symlink_status(unreadable.back()))) SetFileAside(unreadable.back());
            }
            ReplaceFile(folder / kFileName, text, {.previous = folder / kPreviousFileName});
            saved = true;
        } catch (const std::exception& error) {
            // An exception that left the writer's thread would end the program, so it ends here as
            // a log line and a flag for Flush.
            log.Error(fmt::format("[PreferenceStore] Failed to save: {}", error.what()));
            saved = false;
        }
    }

    template <typename T, typename Test>
    T Get(const std::string& key, const T& fallback, const char* expected, Test fits) {
        const auto found = values.find(key);
        if (found == values.end()) return fallback;
        // A value of the wrong kind stays stored; only this caller gets the fallback.
        if (fits(*found)) return found->template get<T>();
        log.Error(fmt::format("[PreferenceStore] \"{}\" does not hold {}", key, expected));
        return fallback;
    }

    fs::path folder;
    Values values = Values::object();
    std::vector<fs::path> unreadable;  ///< Nothing is written until these are out of the way.
    bool saved = true;
    OnceLog log;
    BackgroundWriter writer{[this](const std::string& text) { Write(text); }};  ///< Last, so that it ends first.
};

PreferenceStore::PreferenceStore(const fs::path& folder) : _state(std::make_unique<State>()) {
    _state->folder = folder;
    if (folder.empty()) return;
    if (!_state->Read(folder / kFileName)) _state->Read(folder / kPreviousFileName);
    // Saves at once, so that the bad files are moved and whatever was recovered is written even if
    // the game never saves. If neither file could be used, that is an empty object.
    if (!_state->unreadable.empty()) Save();
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::HasKey(const std::string& key) const {
    return _state->values.contains(key);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    // A stored 3.0 is refused here, while GetFloat accepts a stored 3.
    return _state->Get(key, fallback, "an integer",
                       [](const Values& value) { return value.is_number_integer() && IsInRangeOf<int>(value); });
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return _state->Get(key, fallback, "a float",
                       [](const Values& value) { return value.is_number() && IsInRangeOf<float>(value); });
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return _state->Get(key, fallback, "a text", [](const Values& value) { return value.is_string(); });
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    _state->values[key] = value;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which GetFloat then refuses. The
    // key's old value stays.
    if (std::isfinite(value)) {
        _state->values[key] = value;
    } else {
        _state->log.Error(fmt::format("[PreferenceStore] \"{}\" cannot hold a number that is not finite", key));
    }
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    _state->values[key] = value;
}

void PreferenceStore::SetAside(const std::string& key) {
    if (!HasKey(key)) return;
    Values& values = _state->values;
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.unreadable-{}", key, number);
        // A slot that already holds the same value is reused, so setting the same text aside again
        // adds no key. With a different value in unreadable-1, this one goes to unreadable-2.
        if (HasKey(aside) && values[aside] != values[key]) continue;
        values[aside] = values[key];
        values.erase(key);
        return;
    }
}

void PreferenceStore::Save() {
    if (_state->folder.empty()) return;
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; the default
    // would throw.
    _state->writer.Submit(_state->values.dump(kIndent, ' ', false, Values::error_handler_t::replace));
}

bool PreferenceStore::Flush() {
    // The writer's thread sets `saved`, and the wait makes its result visible here. Changes made
    // since the last Save are not covered.
    _state->writer.WaitUntilIdle();
    return _state->saved;
}

}
