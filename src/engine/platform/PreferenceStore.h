#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// Integers, floats and texts by key, kept in one file between runs.
///
/// A file that cannot be read is set aside, never overwritten, and the copy from before the last save takes its place.
/// A value of another type than the one asked for is logged once, reads as the fallback and stays in the file.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.json";
    static constexpr const char* kPreviousFileName = "preferences.previous.json";

    /// Reads the store of that folder, which need not exist yet. With an empty path nothing outlives the store.
    explicit PreferenceStore(const std::filesystem::path& folder = {});
    ~PreferenceStore();

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value);
    /// A value that is not finite is logged and not stored.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// Moves a value that its reader cannot understand to a free key, out of the way of the next save.
    void SetAside(const std::string& key);

    /// Starts writing the store to disk and returns at once. A failure is logged and leaves the old file whole.
    void Save();
    /// Waits for the disk and answers whether the last save arrived there. The destructor waits too.
    bool Flush();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
