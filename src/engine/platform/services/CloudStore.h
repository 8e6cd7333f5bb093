#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/OnceLog.h"

namespace Engine {

class AnswerQueue;

enum class CloudChangeReason { ServerChange, InitialSync, QuotaViolation, AccountChange };

/// Texts by key, shared by every install that uses the same services folder: one file per key.
///
/// No install overwrites a text that it has not read. Notifications arrive on the main thread in a later frame.
/// Reading and writing throw FileError while the folder is out of reach.
class CloudStore {
public:
    static constexpr size_t kMaxTextSize = size_t{1} << 20;

    CloudStore(const std::filesystem::path& servicesFolder, AnswerQueue& answers);

    /// Answers through `EventInitialised`; a store that holds anything then reports the initial synchronisation.
    void Initialise();
    /// Empty when the key holds nothing.
    std::string GetString(const std::string& key);
    /// False, with nothing written, when another install has changed the key since this one last read or wrote it.
    [[nodiscard]] bool SetString(const std::string& key, const std::string& text);
    /// Looks for changes now, and answers through `EventSynchronised`.
    void Synchronize();
    /// Reports what other installs have changed since the last look. Answers whether the folder could be read.
    bool Poll();

    Event<bool> EventInitialised;
    Event<CloudChangeReason, const std::vector<std::string>&> EventChangedExternally;
    Event<bool> EventSynchronised;

private:
    using Texts = std::map<std::string, std::string>;  ///< By file name.

    std::string Read(const std::string& name) const;
    std::string ReadAccount() const;
    /// Brings `_announced` up to date and reports the keys that differed.
    void Announce(CloudChangeReason reason);

    std::filesystem::path _folder;
    AnswerQueue& _answers;
    bool _initialised = false;
    std::string _account;  ///< Tells this store from another that has taken its place.
    Texts _seen;           ///< What the caller has read or written.
    Texts _announced;      ///< What the caller has written or been notified of.
    OnceLog _log;
};

}
