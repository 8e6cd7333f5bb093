/*
 * Fills one row of the achievements from a progress record and its description. The badge shows
 * either the icon or a percentage, never both.
 */
#include "views/components/ComponentAchievementItem.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "model/data/AchievementDescriptionVO.h"
#include "model/services/IAchievementsService.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentAchievementItem, "ComponentAchievementItem");

namespace {

// Both bounds can occur; the random range leaves out its upper end, hence the + 1 in `Stagger`.
constexpr int kLeastStagger = 8;
constexpr int kMostStagger = 21;

}

void ComponentAchievementItem::Setup(int index, const Kavu::Services::AchievementVO& achievement,
                                     const Model::Data::AchievementDescriptionVO& description) {
    Stagger(index);
    _textTitle->setText(description.title().ToString());
    _textDescription->setText(description.description().ToString());

    const float progress = achievement.progress;
    _imageFill->setEnabled(progress > 0.0f);
    _imageFill->setFillAmount(progress);
    _imageTop->setColor(progress >= 1.0f ? _colorComplete : _colorIncomplete);
    _imageIcon->setSprite(description.icon());

    // At 0 and from 1 upwards the icon shows. In between, a progress-based achievement shows its
    // percentage instead.
    const bool underWay = description.isProgressBased() && progress > 0.0f && progress < 1.0f;
    // Rounded down, so 0.999 reads 99% and 100% is not claimed early.
    _textPercentage->setText(fmt::format("{}%", Engine::FloorToInt(progress * 100.0f)));
    _textPercentage->object().SetActive(underWay);
    _imageIcon->object().SetActive(!underWay);
}

// Even rows change the x component of the padding, odd rows the y component; the other keeps its
// value.
void ComponentAchievementItem::Stagger(int index) {
    auto& layout = RequireComponent<Engine::LayoutGroup>();
    Engine::Vec2 padding = layout.padding();
    (index % 2 == 0 ? padding.x : padding.y) =
        static_cast<float>(Engine::Random::Range(kLeastStagger, kMostStagger + 1));
    layout.setPadding(padding);
}

}
