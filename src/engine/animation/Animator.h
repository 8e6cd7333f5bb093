#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipMixer.h"
#include "engine/animation/FieldPose.h"
#include "engine/data/Asset.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Clips that move the stored fields of scene objects.
class ClipSet final : public Asset {
public:
    const std::vector<Clip>& clips() const { return _clips; }
    void Read(const Reader& reader);

private:
    std::vector<Clip> _clips;

    BOOST_DESCRIBE_CLASS(ClipSet, (Asset), (), (), ())
};

/// Plays one clip at a time on its object and those below it. Once a clip has ended it writes nothing, so it costs
/// nothing and code may take the fields over. A name that it has no clip for is a logged error.
class Animator final : public Component {
public:
    /// Animation runs ahead of every other late callback.
    static constexpr int kExecutionOrder = -10000;

    void Play(std::string_view clipName, float normalizedTime = 0.0f);
    /// The first `normalizedTransition` of the fade counts as already done.
    void CrossFade(std::string_view clipName, float seconds, float normalizedTransition = 0.0f);
    /// Leaves the fields as they are.
    void Stop();
    /// Writes the fields now, rather than at this frame's animation.
    void Evaluate();

    /// May be negative, to play backwards.
    float speed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    /// Whether it runs on the unscaled clock.
    void setRealTime(bool realTime) { _realTime = realTime; }

    /// Null when there is none.
    const Clip* GetClip(std::string_view name) const;
    /// Empty when none was started.
    std::string_view currentClip() const;

    /// Ties the clips to their fields, whose present values become the rest pose. It is done on first use; the baker
    /// calls it for what it throws when a track fits no field.
    void Bind();

    Event<Animator&, std::string_view> EventClipEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    int executionOrder() const override { return kExecutionOrder; }

    /// Null, with an error, when there is no such clip.
    TrackEntry* Start(std::string_view clipName, float mixDuration);

    Handle<ClipSet> _clips;
    std::string _default;    ///< Plays whenever the object is enabled, unless another has just been started.
    bool _realTime = false;  ///< Ignores pause and slow motion.

    float _speed = 1.0f;
    bool _bound = false;
    bool _stale = false;
    FieldPose _pose;
    std::vector<BoundClip> _boundClips;
    ClipMixer _mixer;
    std::vector<const Clip::Marker*> _events;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (), (), (_clips, _default, _realTime))
};

}
