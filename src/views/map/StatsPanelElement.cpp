/*
 * Fills five rows of count and total when the panel spawns. Four come straight from the model's
 * controllers; the achievements row also waits for the social service, whose answer arrives
 * through a callback.
 */
#include "views/map/StatsPanelElement.h"

#include "engine/data/Register.h"
#include "engine/ui/Label.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/ProgressAchievementController.h"
#include "model/SocialController.h"
#include "model/data/UIColorsVO.h"

namespace Pelmo::LevelSelect {

using Model::DataController;

ENGINE_REGISTER(GameStat, "GameStat");
ENGINE_REGISTER(StatsPanelElement, "StatsPanelElement");

void GameStat::Setup(int count, int total) const {
    // Equality is the whole test, so 0 of 0 is highlighted too.
    const bool all = count == total;
    _textCount->setText(std::to_string(count));
    _textTotal->setText(std::to_string(total));
    for (const auto& label : {_textCount, _textTotal})
        label->setColor(all ? _colors->highlightMain : _colors->textStandard);
    _spriteSlash->setColor(all ? _colors->highlightForeground : _colors->highlightBackground);
}

void StatsPanelElement::OnSpawn() {
    // An empty list puts 0 and the total in the row, so that it has content until the service
    // answers.
    HandleGotAchievements({});
    // The callback holds a handle and tests it, because the panel may be gone by the time the
    // results come.
    Model::SocialController::instance()->GetAchievements([self = Engine::Handle(this)](const auto& results) {
        if (self) self->HandleGotAchievements(results);
    });
    const auto stats = Model::ProgressAchievementController::instance();
    _statLevels->Setup(stats->statLevelsComplete(), stats->statLevelsTotal());
    _statPelms->Setup(Model::GameProgressController::instance()->GetCollectablesCount(),
                      DataController::instance()->collectablesCount());
    _statHardMode->Setup(stats->statHardComplete(), stats->statHardTotal());
    _statTimeTrial->Setup(stats->statTimeTrialComplete(), stats->statTimeTrialTotal());
}

void StatsPanelElement::HandleGotAchievements(const std::vector<Kavu::Services::AchievementVO>& results) const {
    const auto catalogue = DataController::instance();
    const auto earned = std::ranges::count_if(results, [&](const auto& result) {
        // A result counts at full progress and only if the catalogue knows its id: results at 1.0,
        // 0.5 and 1.0 with the last one unknown give 1.
        return result.progress >= 1.0f && catalogue->GetAchievementForID(result.id);
    });
    _statAchievements->Setup(static_cast<int>(earned), catalogue->GetAchievementsCount());
}

}
