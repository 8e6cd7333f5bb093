#pragma once

#include <array>
#include <string_view>

/// Every key that code asks of each kind of sound library. A missing key plays nothing and says nothing, so the baker
/// refuses a library that lacks one; add a new key here when you play it.
namespace Pelmo::Audio::SoundKeys {

// clang-format off
inline constexpr auto kInterface = std::to_array<std::string_view>({
    "Click", "Select", "ToggleOn", "ToggleOff",
    "PanelIn", "PanelOut", "MenuIn", "MenuOut", "PauseIn", "PauseOut", "LevelPanelIn", "LevelPanelOut",
    "TransitionIn", "TransitionOut", "NotifyAchievement", "NotifyCollectable", "NotifyOut",
    "LevelEndIntro", "LevelEnd", "LevelEndOutro", "ChallengesRevealed", "LevelUnlock"});

inline constexpr auto kGame = std::to_array<std::string_view>({
    "Jump", "FirstJump", "DoubleJump", "Grab", "GrabWall", "HitWall", "Bounce", "Drag", "DragFirstJump",
    "Idle", "Death", "EnterSoup", "Swim",
    "CheckpointEnter", "CheckpointEnter2", "CheckpointExit", "CheckpointRespawn",
    "CollectablePickup", "CollectableReveal", "DoubleJumpCollect",
    "BlasterEnter", "BlasterCompress", "BlasterShoot", "ToggleGrab", "ToggleGrabChange", "Switch",
    "SpitterShoot", "GrabSpitterFire",
    "ChaserAlerted", "ChaserJump", "ChaserGrab", "ChaserCatch", "GuideJump", "GuideFall",
    "BobbitPrepare", "BobbitAttack", "BobbitRetreat", "BloaterExpand", "BloaterShrink", "Amoeba", "AmoebaCircle",
    "Wind", "Waterfall", "Cave Spirit", "Dandelion"});

inline constexpr auto kAmbience = std::to_array<std::string_view>({
    "Ooze", "Checkpoint", "DoubleJump", "Chaser", "Foliage1", "Foliage2"});

inline constexpr auto kMapBeds = std::to_array<std::string_view>({"DeepSea", "Jungle", "Cave"});
// clang-format on

/// The constant bed of the `FoliageMusicMixer`. The other music keys are stored on the two mixers.
inline constexpr std::string_view kMusicBed = "MusicLayer";

}
