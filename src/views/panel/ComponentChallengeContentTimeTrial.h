#pragma once

#include <vector>

#include "views/panel/ContentPanels.h"

namespace Engine {
class RectTransform;
class Template;
}

namespace Kavu::Services {
struct LeaderboardVO;
}

namespace Pelmo::View::Components {

class ComponentChallengePanelBackground;
class ComponentTimeTrialTargetTime;

/// A time trial's target and best time. In the pause panel it has the running time too; on the map, for a player who is
/// signed in, it grows to hold the friends' times once they have arrived.
class ComponentChallengeContentTimeTrial final : public ComponentChallengeContentPanel {
public:
    BackgroundSize Setup(const Model::Data::LevelVO& level, const Model::Data::ChallengeVO& challenge,
                         float gameTime) override;

private:
    void OnEnable() override;

    int bestTime() const;
    void ShowRows(bool largeTarget, bool target, bool best) const;
    float AnchorYFor(BackgroundSize size) const;
    void PlaceContainer(BackgroundSize size) const;

    Engine::Routine RoutineShowLeaderboard();
    int CountOwnRows(const Kavu::Services::LeaderboardVO& leaderboard) const;
    void SetupWithLeaderboard(const Kavu::Services::LeaderboardVO& leaderboard);

    float _anchorYSmall = 0.0f;
    float _anchorYMedium = 0.0f;
    float _anchorYLarge = 0.0f;
    Engine::Handle<ComponentTimeTrialBestTime> _bestTime;
    Engine::Handle<ComponentTimeTrialBestTime> _currentTime;        ///< Only in the pause panel.
    Engine::Handle<ComponentTimeTrialTargetTime> _targetTimeLarge;  ///< For when it stands alone.
    Engine::Handle<ComponentTimeTrialTargetTime> _targetTime;
    Engine::Handle<Engine::RectTransform> _container;
    Engine::Handle<Engine::Template> _templateLeaderboardItem;
    Engine::Handle<ComponentChallengePanelBackground> _background;  ///< Only on the map.

    const Model::Data::ChallengeVO* _challenge = nullptr;
    std::vector<Engine::Handle<Engine::SceneObject>> _leaderboard;

    BOOST_DESCRIBE_CLASS(ComponentChallengeContentTimeTrial, (ComponentChallengeContentPanel), (), (),
                         (_anchorYSmall, _anchorYMedium, _anchorYLarge, _bestTime, _currentTime, _targetTimeLarge,
                          _targetTime, _container, _templateLeaderboardItem, _background))
};

}
