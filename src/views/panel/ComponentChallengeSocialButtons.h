/*
 * Holds the level and challenge last shown, which the two press handlers act on, together with the
 * message for each type of challenge. Show and Hide may be called in any state; a Hide while
 * hidden does nothing.
 */
#pragma once

#include "framework/localisation/LocalisationString.h"
#include "views/panel/PanelPart.h"

namespace Engine {
class Button;
}

namespace Pelmo::Model::Data {
class ChallengeVO;
}

namespace Pelmo::View::Components {

/// The share and leaderboard buttons beside the challenge panel. Each is there only when it has something to offer.
class ComponentChallengeSocialButtons final : public PanelPart {
public:
    // Called again while the buttons are out, it hides them and brings them back, and `force` is
    // ignored.
    void Show(int levelIndex, const Model::Data::ChallengeVO& challenge, bool isComplete, BackgroundSize size,
              bool force);
    void Hide();

private:
    void OnWake() override;

    // Reads `_challenge`, so that has to be set first.
    void Appear(bool isComplete, BackgroundSize size, bool force);
    Engine::Routine RoutineChange(bool isComplete, BackgroundSize size);
    void HandleSharePressed() const;
    void HandleLeaderboardPressed() const;

    using Text = Kavu::Localisation::LocalisationString;

    Engine::Handle<Engine::Button> _buttonShare;
    Engine::Handle<Engine::Button> _buttonLeaderboard;
    std::array<Engine::Vec2, 4> _backgroundPositions{};  ///< By `BackgroundSize`.
    Text _defaultShareMessage;
    Text _timeTrialShareMessage;
    Text _hardShareMessage;
    Text _bonusShareMessage;
    Text _shareURL;

    int _levelIndex = 0;
    // Not owned, and null until the first Show. It is read again at a press, so the challenge must
    // live as long as the buttons can be pressed.
    const Model::Data::ChallengeVO* _challenge = nullptr;

    BOOST_DESCRIBE_CLASS(ComponentChallengeSocialButtons, (PanelPart), (), (),
                         (_buttonShare, _buttonLeaderboard, _backgroundPositions, _defaultShareMessage,
                          _timeTrialShareMessage, _hardShareMessage, _bonusShareMessage, _shareURL))
};

}
