#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

namespace Pelmo::Audio {

/// A source on loan from the `AudioController`, and the few things that the game does with one. It goes back when
/// this is destroyed or assigned to: a loop at once, one-shots when they have rung out.
class PooledSource {
public:
    PooledSource() = default;
    explicit PooledSource(std::string_view group);
    PooledSource(PooledSource&& other) noexcept : _source(std::exchange(other._source, nullptr)) {}
    PooledSource& operator=(PooledSource other) noexcept {
        std::swap(_source, other._source);
        return *this;
    }
    ~PooledSource();

    /// A loop of `clip`, which may be null, waiting paused at volume 0.
    static PooledSource SilentLoop(std::string_view group, Engine::AudioClip* clip);

    explicit operator bool() const { return _source.get() != nullptr; }
    Engine::AudioSource* operator->() const { return _source.operator->(); }

    /// Sets a loop's volume to `blend` times `scale`, and pauses it for as long as `blend` is 0.
    void Blend(float blend, float scale = 1) const;
    /// Changes the clip and starts anywhere in it, so that a loop heard often does not always open the same way.
    void PlayFromAnywhere(Engine::AudioClip* clip) const;
    /// After `delay` game seconds, unless `owner` goes first. Nothing without a clip or a source.
    void PlayOneShot(Engine::Component& owner, Engine::AudioClip* clip, float delay, float volumeScale) const;

private:
    Engine::Handle<Engine::AudioSource> _source;
};

}
