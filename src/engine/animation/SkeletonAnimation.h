#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipMixer.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// Plays a rig's clips on numbered tracks, and draws it. Each frame it only keeps time: the bones are posed when they
/// are drawn or asked for, so a rig that nobody sees costs next to nothing. A name that the rig has no clip for is a
/// logged error, and plays as the empty clip.
class SkeletonAnimation final : public Renderer {
public:
    /// Blends in from the track's clip, and drops what was queued. An entry stays in place until its track changes.
    TrackEntry& SetAnimation(int track, std::string_view clipName, bool loop);
    /// Starts `delay` seconds after the start of the clip before it; with no delay, at that clip's end.
    TrackEntry& AddAnimation(int track, std::string_view clipName, bool loop, float delay);
    /// The empty clip fades the track out.
    TrackEntry& SetEmptyAnimation(int track, float mixDuration);
    TrackEntry& AddEmptyAnimation(int track, float mixDuration, float delay);
    /// Null for an idle track.
    TrackEntry* GetCurrent(int track);
    /// The name of the clip on track 0; empty when that is idle.
    std::string_view animationName() const;
    /// Stops every track, which leaves the rest pose.
    void ClearState();

    /// Null when there is none.
    const Clip* FindClip(std::string_view clipName) const;

    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    /// Moves the clips on and raises the events below. It is called each frame with the game's frame time.
    void Advance(float deltaTime);

    /// In this moment's pose. What code sets stays until a clip moves the same value.
    Skeleton& skeleton();
    /// From the bone's space to the scene's.
    Affine BoneToWorld(int bone);

    void Submit(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override;

    /// After the clips: the time to change local values.
    Event<SkeletonAnimation&> EventUpdateLocal;
    /// After that: the time for changes that depend on where the bones have ended up.
    Event<SkeletonAnimation&> EventUpdateWorld;
    Event<SkeletonAnimation&, std::string_view> EventClipEvent;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    int executionOrder() const override;
    TrackEntry MakeEntry(std::string_view clipName, bool loop) const;

    Handle<Rig> _rig;
    std::vector<std::string> _loops;  ///< Started on the idle ones of tracks 0, 1, ... when it is enabled.
    float _timeScale = 1.0f;
    bool _realTime = false;  ///< Ignores pause and slow motion.

    ClipMixer _mixer;
    Skeleton _skeleton;
    bool _hasSkeleton = false;
    bool _stale = true;
    std::vector<const Clip::Marker*> _events;

    BOOST_DESCRIBE_CLASS(SkeletonAnimation, (Renderer), (), (), (_rig, _loops, _timeScale, _realTime))
};

}
