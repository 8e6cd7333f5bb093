#pragma once

#include <boost/describe/enum.hpp>

namespace Pelmo::Game::Level {

// clang-format off

/// A row of a theme's palette. Baked levels store the numbers, so new groups go at the end. In an element's override
/// field the first, `CameraBackground`, means "no override".
enum class ThemeGroup {
    CameraBackground, BackgroundRocks, Bounce, Player, Amoeba, FoliageBack3, FoliageBack2, FoliageBack1,
    FoliageFront1, Walls, DoubleJumpCenter, AmoebaEye, MovementLine, Exit, WallMarkings, DeathWall, JumpLineMaxed,
    DoubleJumpEdge, JumpLineBackground, ExitFoam, FoliageFront2, FoliageFront3, Eyeball, BloaterEye, White, Bobbit,
    Decoration1, Decoration2, Decoration3, Decoration4, ToggleGrabbable, Spitter, Wind, Bloater, Collectable,
    ChaserGrabPoint, HiddenCollectable, GrabableSpitter, Blaster, Checkpoint, SpitterProjectile, ChaserEyeball,
    BlasterParticles, Switch, Door, DoubleJumpUI, LevelSelectRocks, LevelElementBorder, LevelLine, Logo,
    Decoration5, Decoration6, Decoration7, Decoration8, ExitRocks
};

// In two halves, because BOOST_DESCRIBE_ENUM takes at most 52 names.
[[maybe_unused]] BOOST_DESCRIBE_ENUM_BEGIN(ThemeGroup)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, ThemeGroup,
    CameraBackground, BackgroundRocks, Bounce, Player, Amoeba, FoliageBack3, FoliageBack2, FoliageBack1,
    FoliageFront1, Walls, DoubleJumpCenter, AmoebaEye, MovementLine, Exit, WallMarkings, DeathWall, JumpLineMaxed,
    DoubleJumpEdge, JumpLineBackground, ExitFoam, FoliageFront2, FoliageFront3, Eyeball, BloaterEye, White, Bobbit,
    Decoration1, Decoration2, Decoration3, Decoration4)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, ThemeGroup,
    ToggleGrabbable, Spitter, Wind, Bloater, Collectable, ChaserGrabPoint, HiddenCollectable, GrabableSpitter,
    Blaster, Checkpoint, SpitterProjectile, ChaserEyeball, BlasterParticles, Switch, Door, DoubleJumpUI,
    LevelSelectRocks, LevelElementBorder, LevelLine, Logo, Decoration5, Decoration6, Decoration7, Decoration8,
    ExitRocks)
BOOST_DESCRIBE_ENUM_END(ThemeGroup)

    // clang-format on

    inline constexpr int kThemeGroupCount = static_cast<int>(ThemeGroup::ExitRocks) + 1;

}
