#pragma once

#include "model/services/IProgressService.h"

namespace Pelmo::Model::Services {

/// Keeps records in the preference store, on this device only. Of a stored text with something wrong in it, what can
/// be read is used, and the text itself is kept under another key.
class DefaultPlatformService : public Kavu::Services::IProgressService {
public:
    bool IsProgressServiceLoaded() const override { return _loaded; }
    void Connect(bool reconnect, Kavu::Services::Completion onComplete) override;
    void SaveProgress(const std::string& key, Kavu::Services::IProgressData& data) override;

protected:
    void LoadRecord(const std::string& key, Record record, std::function<void(Record)> onComplete) override;
    /// Fills a fresh record, if anything is stored under the key.
    static void ReadLocal(const std::string& key, Kavu::Services::IProgressData& record);
    static void WriteLocal(const std::string& key, const Kavu::Services::IProgressData& record);

private:
    bool _loaded = false;
};

}
