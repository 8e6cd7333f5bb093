/*
 * Lays out the times of a time trial and, on the map, adds the friends' times beneath them. Setup
 * places the fixed rows at once and returns the background size they need. OnEnable then starts a
 * routine that fetches the leaderboard, waits for the background to come to rest, grows it if
 * needed and creates the extra rows. The routine works on `_challenge`, so Setup has to run first.
 * Both paths turn a row count into a size, and the size into the container's height.
 */
#include "views/panel/ComponentChallengeContentTimeTrial.h"

#include "engine/data/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "model/GameProgressController.h"
#include "model/SocialController.h"
#include "model/services/LeaderboardCachingService.h"
#include "views/panel/ComponentChallengePanelBackground.h"
#include "views/panel/ContentRows.h"

namespace Pelmo::View::Components {
namespace {

using Kavu::Services::LeaderboardVO;
using Model::GameProgressController;

// Counts the target and the player's own best time as well as the leaderboard's entries.
constexpr int kMaxRows = 4;
// With the target's row this fills the panel: 1 + 3 = 4.
constexpr int kFriendsToFetch = 3;
constexpr float kContainerLag = 0.1f;

BackgroundSize SizeForRows(int rows) {
    return rows > 2 ? BackgroundSize::Large : rows == 2 ? BackgroundSize::Medium : BackgroundSize::Small;
}

// False for an empty list too. A leaderboard with nobody but the player would add nothing to the
// rows already there.
bool HasOthers(const LeaderboardVO& leaderboard) {
    return std::ranges::any_of(leaderboard.entries, [](const auto& entry) { return !entry.isPlayer; });
}

}

ENGINE_REGISTER(ComponentChallengeContentTimeTrial, "ComponentChallengeContentTimeTrial");

BackgroundSize ComponentChallengeContentTimeTrial::Setup(const Model::Data::LevelVO&,
                                                         const Model::Data::ChallengeVO& challenge, float gameTime) {
    // The exchange empties the member before the old rows are destroyed, so no handle to them is
    // left behind.
    for (const auto& row : std::exchange(_leaderboard, {})) row->Destroy();
    // Has to come before the first bestTime(), which dereferences it. The pointer is kept for the
    // routine, so the challenge must outlive this use.
    _challenge = &challenge;
    const bool complete = GameProgressController::instance()->IsComplete(challenge);
    const bool hasBest = bestTime() > 0;
    _bestTime->Setup(bestTime(), hasBest);
    _targetTime->Setup(challenge.timeLimit(), complete);
    _targetTimeLarge->Setup(challenge.timeLimit(), complete);

    const BackgroundSize size = SizeForRows(hasBest ? 2 : 1);
    if (_currentTime) {
        // Scaled by 1000 and rounded, so 12.5 is handed over as 12500.
        _currentTime->Setup(Engine::RoundToInt(gameTime * 1000.0f), true);
        // The running time takes one row. The other goes to the best time if the challenge is
        // complete and has one, otherwise to the target, so a best time that missed the target
        // does not replace it.
        ShowRows(false, !(hasBest && complete), hasBest && complete);
        PlaceContainer(BackgroundSize::Medium);
    } else {
        ShowRows(!hasBest, hasBest, hasBest);
        PlaceContainer(size);
    }
    // Chosen again while it was still hiding.
    if (IsActiveAndEnabled()) OnEnable();
    return size;
}

void ComponentChallengeContentTimeTrial::OnEnable() {
    // A routine from an earlier Setup would otherwise go on and add its rows beside the new ones.
    StopAllRoutines();
    if (_background && _challenge && Model::SocialController::instance()->IsLoaded()) {
        StartRoutine(RoutineShowLeaderboard());
    }
}

int ComponentChallengeContentTimeTrial::bestTime() const {
    return GameProgressController::instance()->GetBestTime(*_challenge);
}

void ComponentChallengeContentTimeTrial::ShowRows(bool largeTarget, bool target, bool best) const {
    _targetTimeLarge->object().SetActive(largeTarget);
    _targetTime->object().SetActive(target);
    _bestTime->object().SetActive(best);
}

// `Default` shares the height of `Small`.
float ComponentChallengeContentTimeTrial::AnchorYFor(BackgroundSize size) const {
    return size == BackgroundSize::Large    ? _anchorYLarge
           : size == BackgroundSize::Medium ? _anchorYMedium
                                            : _anchorYSmall;
}

void ComponentChallengeContentTimeTrial::PlaceContainer(BackgroundSize size) const {
    // A tween still running from the leaderboard routine would move the container away again.
    Engine::Tween::KillAll(_container.get());
    _container->setAnchoredY(AnchorYFor(size));
}

Engine::Routine ComponentChallengeContentTimeTrial::RoutineShowLeaderboard() {
    const auto request = Model::Services::LeaderboardCachingService::instance()->GetLeaderboardForChallenge(
        *_challenge, Kavu::Services::LeaderboardType::Friends, 1, kFriendsToFetch);
    // OnEnable can start this from inside Setup, before the size has been returned, so the
    // background may not have begun to move yet.
    co_await Engine::NextFrame();
    co_await Engine::Until([&] { return request->IsComplete() && !_background->IsAnimating(); });
    const LeaderboardVO* leaderboard = request->leaderboard();
    // The wait can outlast the panel, so whether it still shows is asked again here.
    if (!leaderboard || !HasOthers(*leaderboard) || !IsShowing()) co_return;

    // With a best time, one friend and no entry of the player's this is 2 + 1 = 3 rows, hence
    // `Large`. Without a best time it is 1 + 1 = 2, hence `Medium`.
    const BackgroundSize size = SizeForRows(CountOwnRows(*leaderboard) + static_cast<int>(leaderboard->entries.size()));
    // Asking for `Medium` again would play the background's clip for new content, though nothing
    // has to grow.
    if (size != _background->backgroundSize()) {
        const float time = _background->Show(size, false);
        _container->TweenAnchoredPosition({_container->anchoredPosition().x, AnchorYFor(size)}, time + kContainerLag)
            .SetEase(Engine::Ease::InOutExpo);
        co_await Engine::Until([this] { return !_background->IsAnimating(); });
    }
    SetupWithLeaderboard(*leaderboard);
    // Also ends the tween, which was given a little longer than the background, so that the
    // container stands exactly at its height.
    PlaceContainer(size);
}

// The target, plus the best time unless the leaderboard already lists the player, whose time would
// then appear twice.
int ComponentChallengeContentTimeTrial::CountOwnRows(const LeaderboardVO& leaderboard) const {
    return bestTime() > 0 && !leaderboard.HasPlayerEntry() ? 2 : 1;
}

void ComponentChallengeContentTimeTrial::SetupWithLeaderboard(const LeaderboardVO& leaderboard) {
    int rows = CountOwnRows(leaderboard);
    ShowRows(false, true, rows == 2);
    bool playerPending = leaderboard.HasPlayerEntry();
    for (std::size_t i = 0; i < leaderboard.entries.size() && rows < kMaxRows; ++i, ++rows) {
        // The last row is the player's, however far down that is.
        const auto& entry = playerPending && rows == kMaxRows - 1 ? *leaderboard.playerScore : leaderboard.entries[i];
        // Once the player has had a row, the last one is an ordinary entry again.
        playerPending = playerPending && !entry.isPlayer;
        Engine::SceneObject& row = Engine::Instantiate(*_templateLeaderboardItem, &_container->transform());
        // Index 0 stays with the container's first child; the entries follow it in leaderboard
        // order.
        row.transform().SetSiblingIndex(static_cast<int>(i) + 1);
        row.RequireComponent<ComponentLeaderboardListItem>().Setup(entry);
        _leaderboard.emplace_back(&row);
    }
}

}
