#pragma once

#include <vector>

#include "framework/utils/AssetReference.h"
#include "framework/view/AbstractView.h"

namespace Pelmo::LevelSelect {
class LevelSelectEngine;
}

namespace Pelmo::Model::Data {
class ChallengeVO;
class LevelVO;
}

namespace Pelmo::View {

/// The location between runs: the map of the levels. It opens on the level that its show data names (a `GameResultVO`,
/// a `GameStartVO` or a `const LevelVO*`), or else where the player left off, and shows what a finished run has
/// changed.
class ViewLevelSelect final : public Kavu::View::AbstractView {
private:
    /// Where the player comes from.
    struct Arrival {
        const Model::Data::LevelVO* level = nullptr;
        const Model::Data::ChallengeVO* challenge = nullptr;
        bool levelComplete = false;      ///< For the first time.
        bool challengeComplete = false;  ///< For the first time, or faster.
        std::vector<int> unlockedLevels;
    };

    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void OnUpdate() override;

    static Arrival ArrivalFrom(const Kavu::View::ViewData& data);
    Engine::Routine RoutineShow(Arrival arrival);
    void SetUpSound() const;
    Engine::Routine RoutineIntro();
    Engine::Routine RoutineReveal(Arrival arrival, int index);
    Engine::Routine RoutineAnnounceAchievement(float delay);
    Engine::Routine RoutineHide();

    void ToggleLock(bool locked, bool force) const;
    void HandleChallengeSelected(int levelIndex, int challengeIndex, bool isBonusLevel, bool force);
    void HandleBack();

    Engine::Handle<LevelSelect::LevelSelectEngine> _levelSelectEngine;
    AssetReference _referenceSFX;
    AssetReference _referenceAmbience;

    BOOST_DESCRIBE_CLASS(ViewLevelSelect, (Kavu::View::AbstractView), (), (),
                         (_levelSelectEngine, _referenceSFX, _referenceAmbience))
};

}
