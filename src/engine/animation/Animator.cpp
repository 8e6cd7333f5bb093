/*
 * Plays clips through a mixer, of which it uses track 0 alone, and writes the resulting pose to
 * the bound fields. Start binds the clips if need be and sets the entry; the late update then
 * advances the mixer, moves on to a following clip, writes the pose if it is stale and raises the
 * events last.
 */
#include "engine/animation/Animator.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(ClipSet, "Clips");
ENGINE_REGISTER(Animator, "Animator");

void ClipSet::Read(const Reader& reader) {
    reader.ForEachMember([](const std::string& key, const Reader& value) {
        if (key != "clips") value.Fail("expected only \"clips\"");
    });
    _clips = Clip::ReadAll(reader.Get("clips"));
}

void Animator::Bind() {
    if (_bound || !_clips) return;
    _bound = true;
    // The mixer's entries point into this vector, so it must not grow once a clip has started.
    for (const Clip& clip : _clips->clips()) _boundClips.push_back(_pose.Bind(clip, transform()));
    if (!_default.empty() && !GetClip(_default)) throw Error("{} has no clip \"{}\"", object().path(), _default);
}

const Clip* Animator::GetClip(std::string_view name) const {
    if (!_clips) return nullptr;
    const auto found = std::ranges::find(_clips->clips(), name, &Clip::name);
    return found == _clips->clips().end() ? nullptr : &*found;
}

std::string_view Animator::currentClip() const {
    const TrackEntry* entry = _mixer.Current(0);
    return _clips && entry ? entry->name() : "";
}

TrackEntry* Animator::Start(std::string_view clipName, float mixDuration) {
    Bind();
    const BoundClip* bound = _clips ? FindClip(_boundClips, clipName) : nullptr;
    if (!bound) {
        Log::Error("{} has no clip \"{}\"", object().path(), clipName);
        return nullptr;
    }
    _stale = true;
    return &_mixer.Set(0, {.clip = bound, .loop = bound->clip->loop, .mixDuration = mixDuration});
}

void Animator::Play(std::string_view clipName, float normalizedTime) {
    // An entry 2 seconds long, started at 0.25, begins at 0.5 seconds.
    if (TrackEntry* entry = Start(clipName, 0.0f)) entry->trackTime = normalizedTime * entry->length();
}

void Animator::CrossFade(std::string_view clipName, float seconds, float normalizedTransition) {
    // A fade of 0.4 seconds with a transition of 0.25 begins 0.1 seconds in.
    if (TrackEntry* entry = Start(clipName, seconds)) entry->mixTime = seconds * normalizedTransition;
}

void Animator::Stop() {
    _mixer.Clear();
    _stale = false;
}

void Animator::Evaluate() {
    _stale = false;
    if (!_clips) return;
    _mixer.Apply(_pose.rest(), _pose.values());
    for (const BoundClip* clip : _mixer.written()) _pose.Write(*clip);
}

void Animator::OnEnable() {
    if (!_default.empty() && !_mixer.Current(0)) Play(_default);
}

void Animator::OnDisable() {
    // Emptying the mixer lets OnEnable start the default afresh. Without a default the entry stays
    // and goes on when the object is enabled again.
    if (!_default.empty()) Stop();
}

void Animator::OnLateUpdate() {
    if (!_clips || !_mixer.Current(0)) return;
    _events.clear();
    // Keeps the flag that Start has set, even when the advance itself calls for no write.
    _stale |= _mixer.Advance((_realTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * _speed, _events);

    const TrackEntry& entry = *_mixer.Current(0);
    const Clip& clip = *entry.clip->clip;
    // Play marks the pose stale again, so the next clip's pose is written in this same frame.
    // Playing backwards does not lead on to it.
    if (!clip.next.empty() && _speed > 0.0f && entry.trackTime >= clip.length) Play(clip.next);

    if (_stale) Evaluate();
    // Raised after the write, so that listeners find this frame's fields.
    for (const Clip::Marker* event : _events) EventClipEvent(*this, event->name);
}

}
