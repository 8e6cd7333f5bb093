#pragma once

#include <string>

#include "model/data/GameStartVO.h"
#include "model/services/IProgressService.h"

namespace Pelmo::Model::Data {

/// The resume record: an unfinished run and when it was noted. One with empty ids says that there is none.
class GameStateVO final : public Kavu::Services::IProgressData {
public:
    GameStateVO();
    GameStateVO(std::string levelID, std::string challengeID, EngineStatePtr state);

    const std::string& levelID() const { return _levelID; }
    const std::string& challengeID() const { return _challengeID; }
    /// A record that was read from storage always has one, if only the empty snapshot.
    const EngineStatePtr& capturedState() const { return _capturedState; }

    /// The later record wins, whole.
    void Merge(const IProgressData& data) override;
    std::unique_ptr<IProgressData> MakeFresh() const override { return std::make_unique<GameStateVO>(); }
    std::string ToJson() const override;
    /// Half a run cannot be resumed: a text with anything wrong gives an empty record, older than any other.
    std::string FromJson(const std::string& text) override;

private:
    std::string _levelID;
    std::string _challengeID;
    EngineStatePtr _capturedState;
    double _date;  ///< Milliseconds since 1970, UTC.
};

}
