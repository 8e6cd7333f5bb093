/*
 * Helpers that pose a rig at a chosen moment of a clip and read clip and event times without
 * playing anything.
 */
#include "render/skeleton/SkeletonUtils.h"

#include "engine/animation/SkeletonAnimation.h"

namespace Pelmo::Skeleton::SkeletonUtils {

void SampleAndHold(Engine::SkeletonAnimation& rig, std::string_view animationName, float normalizedTime, int track) {
    Engine::TrackEntry* entry = rig.GetCurrent(track);
    // An entry already on this clip is reused, so repeated calls with a changing time scrub it
    // instead of restarting it.
    if (!entry || entry->name() != animationName) entry = &rig.SetAnimation(track, animationName, false);
    entry->mixDuration = 0.0f;
    entry->timeScale = 0.0f;
    // A 2 s clip at 0.25 is held at 0.5 s; normalizedTime is not clamped here.
    entry->trackTime = entry->length() * normalizedTime;
}

float GetAnimationDuration(const Engine::SkeletonAnimation& rig, std::string_view animationName) {
    const Engine::Clip* clip = rig.FindClip(animationName);
    return clip ? clip->length : 0.0f;
}

float GetEventTime(const Engine::SkeletonAnimation& rig, std::string_view animationName, std::string_view eventName) {
    const Engine::Clip* clip = rig.FindClip(animationName);
    // 0 is a valid event time, so callers must test for a negative result.
    return clip ? clip->EventTime(eventName) : -1.0f;
}

}
