/*
 * Keeps texts by key as files in a folder that other processes may use too, reading and writing
 * them under a folder lock. By file name, `_seen` holds the text last read or written here and
 * decides whether a write may go ahead, while `_announced` holds the text last compared for
 * listeners, so that a difference on disk becomes a change event. Polling does nothing until
 * initialisation has succeeded.
 */
#include "engine/platform/services/CloudStore.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/platform/SafeFile.h"
#include "engine/platform/services/AnswerQueue.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// No key's file has a full stop in its name.
constexpr const char* kAccountFile = "account.txt";

}

CloudStore::CloudStore(const fs::path& servicesFolder, AnswerQueue& answers)
    : _folder(servicesFolder.empty() ? fs::path() : servicesFolder / "cloud"), _answers(answers) {}

void CloudStore::Initialise() {
    _answers.Post([this] {
        try {
            fs::create_directory(_folder);
            const FolderLock lock(_folder);
            // Checked under the lock, so of two processes that start together only the first
            // writes an account and the second finds it.
            if (ReadAccount().empty()) {
                ReplaceFile(_folder / kAccountFile,
                            std::to_string(std::chrono::system_clock::now().time_since_epoch().count()));
            }
            _account = ReadAccount();
            // This only posts the event, so listeners hear of the initialisation below before any
            // first texts.
            Announce(CloudChangeReason::InitialSync);
            _initialised = true;
        } catch (const std::exception& error) {
            _log.Error(fmt::format("[CloudStore] Failed to initialise: {}", error.what()));
        }
        EventInitialised(_initialised);
    });
}

std::string CloudStore::GetString(const std::string& key) {
    const std::string name = ToFileName(key);
    const FolderLock lock(_folder);
    return _seen[name] = Read(name);
}

bool CloudStore::SetString(const std::string& key, const std::string& text) {
    if (text.size() > kMaxTextSize) {
        _answers.Post([this, key] { EventChangedExternally(CloudChangeReason::QuotaViolation, {key}); });
        throw FileError(fmt::format("\"{}\" is larger than {} bytes", key, kMaxTextSize));
    }
    const std::string name = ToFileName(key);
    const FolderLock lock(_folder);
    const std::string stored = Read(name);
    if (stored != _announced[name]) Announce(CloudChangeReason::ServerChange);
    // If this store read "A" and another has since stored "B", the write is refused until
    // GetString has taken in "B".
    if (stored != _seen[name]) return false;
    // Every install keeps its own copy, so this one is not worth a wait for the disk in the middle of play.
    if (stored != text) ReplaceFile(_folder / name, text, {.sync = false, .previous = {}});
    // Recorded as announced too, or the next poll would report this write as a change from
    // outside.
    _seen[name] = _announced[name] = text;
    return true;
}

void CloudStore::Synchronize() {
    _answers.Post([this] {
        const bool success = Poll();
        _answers.Post([this, success] { EventSynchronised(success); });
    });
}

bool CloudStore::Poll() {
    if (!_initialised) return false;
    try {
        const FolderLock lock(_folder);
        const std::string account = ReadAccount();
        Announce(account == _account ? CloudChangeReason::ServerChange : CloudChangeReason::AccountChange);
        _account = account;
        return true;
    } catch (const std::exception& error) {
        _log.Error(fmt::format("[CloudStore] Failed to look for changes: {}", error.what()));
        return false;
    }
}

std::string CloudStore::Read(const std::string& name) const {
    return ReadFileIfPresent(_folder / name).value_or("");
}

std::string CloudStore::ReadAccount() const {
    return Read(kAccountFile);
}

void CloudStore::Announce(CloudChangeReason reason) {
    Texts stored;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        const std::string name = entry.path().filename().string();
        // Passes over the account file and the `.new` drafts of ReplaceFile; ToFileName turns a
        // full stop in a key into %2E.
        if (entry.is_regular_file() && name.find('.') == std::string::npos) stored[name] = Read(name);
    }
    std::vector<std::string> changed;
    for (const auto& [name, text] : stored) {
        if (_announced[name] != text) changed.push_back(name);
    }
    _announced = std::move(stored);
    if (changed.empty() && reason != CloudChangeReason::AccountChange) return;
    // Posted because the caller still holds the folder lock: a listener calling GetString right
    // here would wait for that lock until it gave up.
    _answers.Post([this, reason, changed] { EventChangedExternally(reason, changed); });
}

}
