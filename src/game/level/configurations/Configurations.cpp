/*
 * Registers the configuration types and defines the checks that reject unusable tuning values.
 * Each `Check` runs its tests in order through small helpers that all end in `Expect`. The first
 * failed test throws, so the message names a single field even when several are wrong. Values are
 * never corrected here.
 */
#include <algorithm>

#include "engine/data/Register.h"
#include "game/level/configurations/FloatingWallConfiguration.h"
#include "game/level/configurations/GameplayConfigurations.h"
#include "game/level/configurations/GrassConfiguration.h"
#include "game/level/configurations/MovingConfiguration.h"
#include "game/level/configurations/SideWallConfiguration.h"
#include "game/level/configurations/SpriteConfigurations.h"

namespace Pelmo::Game::Configurations {
namespace {

void Expect(bool holds, std::string_view field, std::string_view expected) {
    // Gives messages such as "_timeOn: expected a value above zero".
    if (!holds) throw Engine::Error("{}: expected {}", field, expected);
}

void ExpectPositive(float value, std::string_view field) {
    // NaN is rejected as well, because comparing it with zero yields false.
    Expect(value > 0.0f, field, "a value above zero");
}

void ExpectSpacing(Engine::Vec2 range, std::string_view field) {
    // Equal ends are allowed: [0.1, 0.1] passes, while [0.2, 0.1] and [0, 0.2] throw. The upper
    // end needs no test against zero, being at least as large as the lower.
    Expect(range.x > 0.0f && range.y >= range.x, field, "[least, most], both above zero");
}

void ExpectSome(const auto& list, std::string_view field) {
    Expect(!list.empty(), field, "at least one");
}

}

ENGINE_REGISTER(ElementConfiguration, "ElementConfiguration");
ENGINE_REGISTER(BlasterConfiguration, "BlasterConfiguration");
ENGINE_REGISTER(CollectableConfiguration, "CollectableConfiguration");
ENGINE_REGISTER(DoubleSidedConfiguration, "DoubleSidedConfiguration");
ENGINE_REGISTER(DoubleSpriteConfiguration, "DoubleSpriteConfiguration");
ENGINE_REGISTER(FloatingWallConfiguration, "FloatingWallConfiguration");
ENGINE_REGISTER(GrassConfiguration, "GrassConfiguration");
ENGINE_REGISTER(LoopVineConfiguration, "LoopVineConfiguration");
ENGINE_REGISTER(MovingConfiguration, "MovingConfiguration");
ENGINE_REGISTER(SideWallConfiguration, "SideWallConfiguration");
ENGINE_REGISTER(SpriteConfiguration, "SpriteConfiguration");
ENGINE_REGISTER(SpriteGroupConfiguration, "SpriteGroupConfiguration");
ENGINE_REGISTER(SwitchConfiguration, "SwitchConfiguration");
ENGINE_REGISTER(WindZoneConfiguration, "WindZoneConfiguration");

void BlasterConfiguration::Check() const {
    ExpectPositive(static_cast<float>(_arcSteps), "_arcSteps");
    ExpectPositive(_changeInterval, "_changeInterval");
}

void DoubleSidedConfiguration::Check() const {
    ExpectPositive(_spinInterval, "_spinInterval");
}

void FloatingWallConfiguration::Check() const {
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(_vertices); };
    // With four vertices, the indices 0 1 2 0 2 3 pass as two triangles; a seventh index or an
    // index of 4 throws. An empty list passes, since 0 % 3 is 0 and `all_of` holds for no
    // elements.
    Expect(_triangles.size() % 3 == 0 && std::ranges::all_of(_triangles, isVertex), "_triangles",
           "three indices into _vertices for each triangle");
}

void GrassConfiguration::Check() const {
    ExpectSpacing(_spacingRange, "_spacingRange");
    ExpectSome(_layers, "_layers");
    ExpectSome(_spriteIndexes, "_spriteIndexes");
}

void LoopVineConfiguration::Check() const {
    // The default spacing is zero, so a vine that does not set its own is rejected.
    ExpectSpacing(_leafSpacing, "_leafSpacing");
}

void SpriteGroupConfiguration::Check() const {
    ExpectSpacing(_spacingRange, "_spacingRange");
    ExpectSome(_sprites, "_sprites");
    ExpectSome(_layers, "_layers");
}

void WindZoneConfiguration::Check() const {
    // Both times are tested even when `_timerEnabled` is false, so an unused timer still needs
    // valid values.
    ExpectPositive(_timeOn, "_timeOn");
    ExpectPositive(_timeOff, "_timeOff");
}

}
