#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace Kavu::Services {

using Completion = std::function<void(bool success)>;

/// A record that is stored as JSON and can absorb another copy of itself.
class IProgressData {
public:
    virtual ~IProgressData() = default;

    /// A new record of the same class.
    virtual std::unique_ptr<IProgressData> MakeFresh() const = 0;
    virtual void Merge(const IProgressData& data) = 0;
    virtual std::string ToJson() const = 0;
    /// Fills a fresh record with all that the text holds in a usable form, and answers what is wrong with the rest:
    /// nothing for a sound text.
    [[nodiscard]] virtual std::string FromJson(const std::string& text) = 0;
};

/// Saves and loads records by key.
class IProgressService {
public:
    virtual ~IProgressService() = default;

    virtual bool IsProgressServiceLoaded() const = 0;
    /// Makes the service usable and signs the player in where possible. A player who has declined before is asked
    /// again only on a `reconnect`.
    virtual void Connect(bool reconnect, Completion onComplete) = 0;
    /// When the remote copy holds changes that were never loaded, `data` absorbs them before it is saved.
    virtual void SaveProgress(const std::string& key, IProgressData& data) = 0;
    /// Saves over every copy, whatever they hold.
    virtual void ReplaceProgress(const std::string& key, IProgressData& data) { SaveProgress(key, data); }

    /// The answer may come before the call returns.
    template <typename T>
    void LoadProgress(const std::string& key, std::function<void(std::optional<T>)> onComplete) {
        LoadRecord(key, std::make_unique<T>(), [onComplete = std::move(onComplete)](Record record) {
            onComplete(record ? std::optional<T>(std::move(static_cast<T&>(*record))) : std::nullopt);
        });
    }

protected:
    using Record = std::unique_ptr<IProgressData>;

    /// Answers `record`, filled, or null on failure.
    virtual void LoadRecord(const std::string& key, Record record, std::function<void(Record)> onComplete) = 0;
};

/// The side of a progress service that mirrors its records to a cloud store.
class IRemoteProgressService {
public:
    virtual ~IRemoteProgressService() = default;

    virtual bool IsRemoteProgressAvailable() const = 0;
    /// Asks the remote store to exchange changes now.
    virtual void Synchronize() = 0;

    Engine::Event<IRemoteProgressService&> RemoteProgressAvailable;  ///< Now readable, or replaced wholesale.
    Engine::Event<IRemoteProgressService&> RemoteProgressChanged;
};

}
