/*
 * Borrows sources from the shared AudioController and wraps the ways of playing them. A loop is
 * started and paused, and Blend then sets its loudness; a one-shot runs as a routine on its owner.
 * The destructor gives the source back.
 */
#include "audio/PooledSource.h"

#include "audio/AudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace Pelmo::Audio {
namespace {

using Engine::Handle;
using Kavu::Audio::AudioController;

Engine::Routine RoutineOneShot(Handle<Engine::AudioSource> source, Handle<Engine::AudioClip> clip, float delay,
                               float volumeScale) {
    if (delay > 0) co_await Engine::Seconds(delay);
    // Tested after the wait, since the source or the clip may be gone by then.
    if (source && clip) source->PlayOneShot(*clip, volumeScale);
}

}

PooledSource::PooledSource(std::string_view group) : _source(&AudioController::instance()->GetAudioSource(group)) {}

PooledSource::~PooledSource() {
    // A default or moved-from object holds no source, so it has nothing to give back.
    if (!_source || Engine::World::current().IsQuitting()) return;
    if (AudioController* controller = AudioController::existing()) controller->ReleaseAudioSource(_source, true);
}

PooledSource PooledSource::SilentLoop(std::string_view group, Engine::AudioClip* clip) {
    PooledSource source(group);
    source->setLoop(true);
    source->setClip(clip);
    source->setVolume(0);
    // Started at volume 0 and paused at once, so that Blend needs only UnPause to bring it in.
    source->Play();
    source->Pause();
    return source;
}

void PooledSource::Blend(float blend, float scale) const {
    _source->setVolume(blend * scale);
    if (blend > 0) {
        _source->UnPause();
    } else {
        _source->Pause();
    }
}

void PooledSource::PlayFromAnywhere(Engine::AudioClip* clip) const {
    _source->setClip(clip);
    if (!clip) return;
    _source->setTime(clip->length() * Engine::AudioSystem::Get().random().Value());
    _source->Play();
}

void PooledSource::PlayOneShot(Engine::Component& owner, Engine::AudioClip* clip, float delay,
                               float volumeScale) const {
    if (clip) owner.StartRoutine(RoutineOneShot(_source, clip, delay, volumeScale));
}

}
