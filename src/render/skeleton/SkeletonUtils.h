#pragma once

#include <string_view>

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Skeleton::SkeletonUtils {

/// Freezes a track at one moment of a clip.
void SampleAndHold(Engine::SkeletonAnimation& rig, std::string_view animationName, float normalizedTime, int track);
/// In seconds; 0 when the rig has no such clip.
float GetAnimationDuration(const Engine::SkeletonAnimation& rig, std::string_view animationName);
/// In seconds from the clip's start; -1 when there is no such event.
float GetEventTime(const Engine::SkeletonAnimation& rig, std::string_view animationName, std::string_view eventName);

}
