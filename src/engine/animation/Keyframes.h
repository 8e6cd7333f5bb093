#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Math.h"

namespace Engine {

/// How one value changes over a clip, read from a line of text: "0: 1, .2: 1.5 OutBack" or "wave 8 x2; lag .1".
/// docs/content/animation.md has the grammar.
class Keyframes {
public:
    /// `ease` leads into the keys that name none. Throws for a mistake.
    Keyframes(std::string_view text, Ease ease);

    /// For a wave this is the distance from the rest value.
    Vec4 Sample(float time, float clipLength) const;

    bool IsWave() const { return _waveCycles > 0.0f; }
    /// How many numbers a value has. A single number stands for every component.
    int width() const { return _width; }
    /// The seconds by which each further target is later.
    float lag() const { return _lag; }
    float lastKeyTime() const { return _keys.back().time; }
    /// Not empty when the values are names; a sample is then an index into it.
    const std::vector<std::string>& names() const { return _names; }

private:
    struct Key {
        float time = 0.0f;
        Vec4 value{0.0f};
        Ease ease = Ease::Linear;
        bool jumps = false;
    };

    void ReadWave(std::vector<std::string_view> words);
    void ReadKey(std::string_view text, Ease ease);
    void ReadValue(const std::vector<std::string_view>& words, Key& key);

    std::vector<Key> _keys;  ///< Never empty. A wave has one, its amplitude.
    std::vector<std::string> _names;
    int _width = 1;
    float _lag = 0.0f;
    float _waveCycles = 0.0f;
    float _wavePhase = 0.0f;
};

}
