#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "model/services/IProgressService.h"

namespace Pelmo::Model::Data {

class ChallengeVO;
struct GameResultVO;
struct GameStartVO;

/// The saved progress. It names levels, challenges and collectables by id, and keeps ids that the catalogue does not
/// know. Its lists stay in the order in which entries were first added, with no id twice; they hold a few hundred
/// entries at most, so they serve as their own lookups.
class GameProgressVO final : public Kavu::Services::IProgressData {
public:
    struct ChallengeProgressVO {
        /// A time counts only when it comes from a copy in which the challenge is complete.
        void Merge(const ChallengeProgressVO& other);

        std::string id;
        int bestTime = -1;  ///< Milliseconds; -1 when no run has reached the exit.
        int playCount = 0;
        bool complete = false;

        BOOST_DESCRIBE_CLASS(ChallengeProgressVO, (), (id, bestTime, playCount, complete), (), ())
    };

    bool HasCollectable(std::string_view id) const;
    void Collect(const std::string& id);
    int GetCollectablesCount() const { return static_cast<int>(_collectables.size()); }

    bool IsComplete(const ChallengeVO& challenge) const;
    int GetPlaycount(const ChallengeVO& challenge) const;
    /// 0 for a challenge that was never played, -1 for one that was never finished.
    int GetBestTime(const ChallengeVO& challenge) const;
    const std::string& lastPlayedLevel() const { return _lastPlayedLevel; }
    const std::string& lastPlayedChallenge() const { return _lastPlayedChallenge; }

    void SetLastPlayed(const GameStartVO& start);
    void SetGameResult(const GameResultVO& result);

    /// The last played level and challenge stay this copy's.
    void Merge(const IProgressData& data) override;
    std::unique_ptr<IProgressData> MakeFresh() const override { return std::make_unique<GameProgressVO>(); }
    std::string ToJson() const override;
    std::string FromJson(const std::string& text) override;

private:
    const ChallengeProgressVO* Find(std::string_view challengeID) const;
    /// Answers whether the entry is new.
    bool Absorb(const ChallengeProgressVO& entry);

    std::vector<ChallengeProgressVO> _levelProgress;
    std::vector<std::string> _collectables;
    std::string _lastPlayedLevel;
    std::string _lastPlayedChallenge;

    BOOST_DESCRIBE_CLASS(GameProgressVO, (), (), (),
                         (_levelProgress, _collectables, _lastPlayedLevel, _lastPlayedChallenge))
};

}
