/*
 * Turns clip names into mixer entries, moves the mixer on once a frame, and poses the skeleton
 * from it only on demand. Changes to the tracks and the passing of time merely raise `_stale`;
 * `skeleton()` lowers it by applying the mixer to the pose, and drawing and bone queries go
 * through there. Handlers run after the clock has moved, so a handler that asks for the skeleton
 * gets this frame's pose.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/data/Register.h"
#include "engine/graphics/Material.h"

namespace Engine {

ENGINE_REGISTER(SkeletonAnimation, "SkeletonAnimation");

namespace {

/// Seconds: long enough to hide the jump between two poses, too short to soften a clip's start.
constexpr float kDefaultMix = 0.1f;
/// Culling does not pose the rig, so it leaves room for what clips add to its reach.
constexpr float kReachFactor = 2.0f;
// Added after the factor: a reach of 3 gives 3 * 2 + 2 = 8, and a rig with no reach still gets 2.
constexpr float kReachMargin = 2.0f;

}

TrackEntry SkeletonAnimation::MakeEntry(std::string_view clipName, bool loop) const {
    const BoundClip* bound = _rig->FindClip(clipName);
    if (!bound) Log::Error("The rig {} has no clip \"{}\"", _rig->name(), clipName);
    // An unknown name gives an entry with a null clip and no mix.
    return {.clip = bound, .loop = loop, .mixDuration = bound ? bound->clip->mix.value_or(kDefaultMix) : 0.0f};
}

TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view clipName, bool loop) {
    TrackEntry entry = MakeEntry(clipName, loop);
    const TrackEntry* current = GetCurrent(track);
    // With nothing or only the empty clip to blend from, the new clip starts at full strength
    // instead of fading in.
    if (!current || !current->clip) entry.mixDuration = 0.0f;
    _stale = true;
    return _mixer.Set(track, entry);
}

TrackEntry& SkeletonAnimation::AddAnimation(int track, std::string_view clipName, bool loop, float delay) {
    TrackEntry entry = MakeEntry(clipName, loop);
    const TrackEntry* current = GetCurrent(track);
    // Judged by what plays now, not by what is already queued.
    if (!current || !current->clip) entry.mixDuration = 0.0f;
    entry.delay = delay;
    return _mixer.Queue(track, entry);
}

TrackEntry& SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    _stale = true;
    return _mixer.Set(track, {.mixDuration = mixDuration});
}

TrackEntry& SkeletonAnimation::AddEmptyAnimation(int track, float mixDuration, float delay) {
    return _mixer.Queue(track, {.mixDuration = mixDuration, .delay = delay});
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    _stale = true;  // The caller may move its time.
    return _rig ? _mixer.Current(track) : nullptr;
}

std::string_view SkeletonAnimation::animationName() const {
    const TrackEntry* entry = _mixer.Current(0);
    return _rig && entry ? entry->name() : "";
}

void SkeletonAnimation::ClearState() {
    _mixer.Clear();
    _stale = true;
}

const Clip* SkeletonAnimation::FindClip(std::string_view clipName) const {
    const BoundClip* bound = _rig->FindClip(clipName);
    return bound ? bound->clip : nullptr;
}

void SkeletonAnimation::Advance(float deltaTime) {
    if (!_rig) return;
    _events.clear();
    // The flag is only ever added to here, so a pose still owed from an earlier frame is not
    // forgotten when the mixer reports no change.
    _stale |= _mixer.Advance(deltaTime * _timeScale, _events);
    // By index: a handler may advance the rig again.
    for (std::size_t i = 0; i < _events.size(); ++i) EventClipEvent(*this, _events[i]->name);
    EventUpdateLocal(*this);
    EventUpdateWorld(*this);
}

Skeleton& SkeletonAnimation::skeleton() {
    const Rig& rig = *_rig;
    // `Reset` gives the pose its size, so it has to come before the mixer writes there. Later
    // calls apply the mixer only when stale, which lets values set by handlers last until drawing.
    if (!std::exchange(_hasSkeleton, true)) _skeleton.Reset(rig);
    if (std::exchange(_stale, false)) _mixer.Apply(rig.restPose(), _skeleton.EditPose());
    return _skeleton;
}

Affine SkeletonAnimation::BoneToWorld(int bone) {
    return transform().matrix() * skeleton().world(bone);
}

void SkeletonAnimation::Submit(DrawList& list) {
    if (_rig) skeleton().Draw(list, paint(), transform().matrix());
}

std::optional<Rect> SkeletonAnimation::WorldBounds() const {
    return transform().matrix().Bounds(Rect().Expanded(_rig ? _rig->reach() * kReachFactor + kReachMargin : 0.0f));
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    // A start that depends on the place keeps neighbours from blinking in step, without using up random numbers.
    const float phase = Repeat(glm::dot(transform().position2D(), Vec2(0.754f, 0.569f)), 1.0);
    for (int track = 0; track < std::ssize(_loops); ++track) {
        // A track that is already in use keeps its entry and time when the component is enabled
        // again.
        if (GetCurrent(track)) continue;
        TrackEntry& entry = SetAnimation(track, _loops[static_cast<std::size_t>(track)], true);
        entry.trackTime = phase * entry.length();
    }
}

void SkeletonAnimation::OnLateUpdate() {
    // `Advance` multiplies by `_timeScale` in both cases, so real time does not switch that off.
    Advance(_realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

int SkeletonAnimation::executionOrder() const {
    return Animator::kExecutionOrder + 1;
}

}
