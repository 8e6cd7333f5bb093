#pragma once

#include <string>
#include <vector>

#include "audio/PooledSource.h"

namespace Pelmo::Audio {

class GameAudioController;

/// One loop shared by a whole family of elements, which follows the loudest of them smoothly.
class AbstractGroupAudio : public Engine::Component {
public:
    float volume() const { return _volume; }

protected:
    void Init(std::string key);
    /// Takes the source at the first member. False before `Init`, when a member is to be ignored.
    bool Join();
    virtual float GetLoudestVolume(const GameAudioController& audio) const = 0;

private:
    void OnUpdate() override;
    void HandleSetup();

    std::string _group;

    std::string _key;
    PooledSource _source;
    Engine::Handle<Engine::AudioClip> _clip;
    float _defaultVolume = 1;
    float _volume = 0;
    float _velocity = 0;

    BOOST_DESCRIBE_CLASS(AbstractGroupAudio, (Component), (), (), (_group))
};

/// The members of such a family, of the element class `T`. In `BOOST_DESCRIBE_CLASS` name `AbstractGroupAudio`.
template <class T>
class AbstractElementGroupAudio : public AbstractGroupAudio {
public:
    void Add(T* element) {
        if (element && std::ranges::count(_elements, element, &Engine::Handle<T>::get) == 0 && Join()) {
            _elements.emplace_back(element);
        }
    }

    void Remove(const T* element) {
        std::erase_if(_elements,
                      [element](const Engine::Handle<T>& member) { return !member || member.get() == element; });
    }

protected:
    virtual float GetVolume(const T& element, const GameAudioController& audio) const = 0;

private:
    float GetLoudestVolume(const GameAudioController& audio) const final {
        float loudest = 0;
        for (const T* element : _elements) {
            if (element) loudest = std::max(loudest, GetVolume(*element, audio));
        }
        return loudest;
    }

    std::vector<Engine::Handle<T>> _elements;
};

}
