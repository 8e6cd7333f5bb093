/*
 * Stores records as JSON text in the device's preferences. Everything completes before the call
 * returns, and loading goes through `ReadLocal`, which also repairs damaged entries.
 */
#include "model/services/DefaultPlatformService.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"

namespace Pelmo::Model::Services {

using Kavu::Services::IProgressData;

void DefaultPlatformService::Connect(bool /*reconnect*/, Kavu::Services::Completion onComplete) {
    _loaded = true;
    if (onComplete) onComplete(true);
}

void DefaultPlatformService::SaveProgress(const std::string& key, IProgressData& data) {
    WriteLocal(key, data);
}

// Does not answer null: with nothing stored, the record goes back as fresh as it came.
void DefaultPlatformService::LoadRecord(const std::string& key, Record record, std::function<void(Record)> onComplete) {
    ReadLocal(key, *record);
    onComplete(std::move(record));
}

void DefaultPlatformService::ReadLocal(const std::string& key, IProgressData& record) {
    Engine::PreferenceStore& store = Engine::DeviceServices::instance().preferences();
    if (!store.HasKey(key)) return;
    const std::string problem = record.FromJson(store.GetString(key));
    if (problem.empty()) return;
    Engine::Log::Error("[PlatformService] \"{}\" is damaged and has been set aside: {}", key, problem);
    // The text must be set aside before the write, which reuses its key and would overwrite it.
    // Storing what could be read gives the next load a text made by `ToJson`.
    store.SetAside(key);
    WriteLocal(key, record);
}

void DefaultPlatformService::WriteLocal(const std::string& key, const IProgressData& record) {
    Engine::PreferenceStore& store = Engine::DeviceServices::instance().preferences();
    store.SetString(key, record.ToJson());
    store.Save();
}

}
