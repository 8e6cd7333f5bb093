/*
 * Keeps achievement progress in memory as two parallel lists and passes it to the progress service
 * for loading and saving. The constructor starts the first load, and a remote-capable service
 * triggers another on each of its two events. Loaded data is merged into what is already held,
 * with the larger value winning, so loading repeatedly does no harm. Until the first record
 * arrives, reports and saves do nothing and every progress reads as 0.
 */
#include "model/services/OfflineAchievementsService.h"

#include "model/DataController.h"
#include "model/ListHelpers.h"
#include "model/data/AchievementDescriptionVO.h"
#include "model/data/RecordReader.h"

namespace Pelmo::Model::Services {

using namespace Kavu::Services;
using AchievementData = OfflineAchievementsService::OfflineAchievementData;

float AchievementData::GetProgress(std::string_view id) const {
    const auto found = std::ranges::find(_keys, id);
    return found == _keys.end() ? 0.0f : _values.begin()[found - _keys.begin()];
}

void AchievementData::Report(const std::string& id, float progress) {
    // A new id gets its value slot at the same moment, which keeps both lists equally long for the
    // index lookup below.
    if (AddOnce(_keys, id)) _values.emplace_back();
    _values.begin()[std::ranges::find(_keys, id) - _keys.begin()] = progress;
}

void AchievementData::Raise(const std::string& id, float progress) {
    Report(id, std::max(GetProgress(id), progress));
}

void AchievementData::Merge(const IProgressData& data) {
    // A record of another type is ignored.
    const auto* other = dynamic_cast<const AchievementData*>(&data);
    if (!other) return;
    for (std::size_t i = 0; i < other->_keys.size(); ++i) Raise(other->_keys[i], other->_values[i]);
}

std::string AchievementData::ToJson() const {
    return Engine::ToJson(*this);
}

// Salvages what it can and returns the problem found, empty if there was none. Surplus keys or
// values without a partner are skipped.
std::string AchievementData::FromJson(const std::string& text) {
    Data::RecordReader reader(text);
    const std::vector<Engine::Reader> keys = reader.Items("_keys");
    const std::vector<Engine::Reader> values = reader.Items("_values");
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        reader.Try([&] {
            const std::string& id = keys[i].AsString();
            const float progress = values[i].AsFloat();
            const bool repeated = Contains(_keys, id);
            // Stored before the checks, so that a faulty item is reported but still counts: 1.5 is
            // kept as 1, -0.5 as 0, and a repeated id keeps its larger value.
            Raise(id, std::min(progress, 1.0f));
            if (repeated) keys[i].Fail(fmt::format("the id \"{}\" is repeated", id));
            if (progress < 0.0f || progress > 1.0f) values[i].Fail("expected a number from 0 to 1");
        });
    }
    return reader.problem();
}

OfflineAchievementsService::OfflineAchievementsService(std::shared_ptr<IProgressService> progressPlatform)
    : _progressPlatform(std::move(progressPlatform)) {
    // Checked here because the other methods use the pointer without a test.
    if (!_progressPlatform) throw Engine::Error("[OfflineAchievementsService] There is no progress service");
    Load();
    if (auto* remote = dynamic_cast<IRemoteProgressService*>(_progressPlatform.get())) {
        const auto reload = [this](IRemoteProgressService&) { Load(); };
        remote->RemoteProgressAvailable.Add(this, reload);
        remote->RemoteProgressChanged.Add(this, reload);
    }
}

void OfflineAchievementsService::ReportAchievement(const std::string& id, float progress, bool autoSave) {
    if (!_data) return;
    // Clamps to 0 to 1. The comparison is false for NaN, which therefore becomes 0.
    _data->Report(id, progress > 0.0f ? std::min(progress, 1.0f) : 0.0f);
    if (autoSave) Save();
}

// Driven by the catalogue rather than the record, so achievements never reported appear with 0,
// and recorded ids that the catalogue lacks are left out.
std::vector<AchievementVO> OfflineAchievementsService::GetAchievements() const {
    const DataController& catalogue = *DataController::instance();
    std::vector<AchievementVO> list;
    for (int index = 0; index < catalogue.GetAchievementsCount(); ++index) {
        const std::string& id = catalogue.GetAchievementAt(index)->id();
        list.push_back({id, GetProgress(id)});
    }
    return list;
}

void OfflineAchievementsService::Save() {
    if (_data) _progressPlatform->SaveProgress(KEY_DATA, *_data);
}

void OfflineAchievementsService::Reset() {
    // Replaced rather than saved, because a save may merge the cloud copy and so undo the reset.
    // This also creates a record if none had been loaded yet.
    _progressPlatform->ReplaceProgress(KEY_DATA, _data.emplace());
}

void OfflineAchievementsService::Load() {
    _progressPlatform->LoadProgress<AchievementData>(KEY_DATA, [self = Engine::Handle(this)](auto data) {
        if (self) self->HandleDataLoaded(std::move(data));
    });
}

void OfflineAchievementsService::HandleDataLoaded(std::optional<AchievementData> data) {
    // Merged rather than replaced, for the sake of reports that are not saved yet.
    if (_data && data) _data->Merge(*data);
    // Takes the first record as it is. An empty answer leaves the service without one.
    if (!_data) _data = std::move(data);
}

}
