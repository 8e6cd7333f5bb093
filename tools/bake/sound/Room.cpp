#include "bake/sound/Room.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace Bake::Sound {
namespace {

/// Seconds, with no common measure, so that the reflections never line up into a pitch.
constexpr std::array kDiffuserTimes = {0.00477f, 0.00359f, 0.01273f, 0.00931f};
constexpr std::array kWallTimes = {0.0311f, 0.0379f, 0.0437f, 0.0533f, 0.0613f, 0.0719f, 0.0839f, 0.0971f};
constexpr std::size_t kWalls = kWallTimes.size();
constexpr float kDiffusion = 0.62f;
constexpr float kWallCutoff = 4200;
constexpr float kEchoCutoff = 2600;
constexpr float kFloor = 1e-12f;  ///< Keeps the decaying loops out of the denormal range, which is very slow.

/// A delay line whose output is dulled like sound off a soft surface.
class Delay {
public:
    Delay(const Waveform& wave, float seconds, float cutoff = 0)
        : _line(wave.FramesIn(seconds)),
          _smoothing(cutoff > 0 ? std::exp(-2 * std::numbers::pi_v<float> * cutoff / static_cast<float>(wave.rate))
                                : 0) {}

    float Read() { return _output = _line[_cursor] + (_output - _line[_cursor]) * _smoothing; }

    void Write(float value) {
        _line[_cursor] = value + kFloor;
        if (++_cursor == _line.size()) _cursor = 0;
    }

private:
    std::vector<float> _line;
    float _smoothing;
    float _output = 0;
    std::size_t _cursor = 0;
};

/// Feeds every wall to every other without gaining or losing energy (a Hadamard matrix).
void Scatter(std::array<float, kWalls>& values) {
    for (std::size_t stride = 1; stride < kWalls; stride *= 2) {
        for (std::size_t i = 0; i < kWalls; ++i) {
            if ((i & stride) != 0) continue;
            const float sum = values[i] + values[i + stride];
            values[i + stride] = values[i] - values[i + stride];
            values[i] = sum;
        }
    }
    for (float& value : values) value /= std::sqrt(static_cast<float>(kWalls));
}

}

void AddEcho(Waveform& wave, float strength, float seconds) {
    const float repeats = std::log(FromDecibels(kSilenceDb)) / std::log(strength);
    wave.Resize(wave.frames() + wave.FramesIn(seconds * repeats));
    Delay first(wave, seconds, kEchoCutoff);
    Delay second(wave, seconds, kEchoCutoff);
    auto& left = wave.channels.front();
    auto& right = wave.channels.back();
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        const float odd = first.Read() * strength;
        const float even = second.Read() * strength;
        first.Write((left[i] + right[i]) / 2 + even);
        second.Write(odd);
        left[i] += odd;
        right[i] += even;
    }
}

void AddRoom(Waveform& wave, float strength, float seconds) {
    wave.Resize(wave.frames() + wave.FramesIn(seconds));
    std::vector<Delay> diffusers;
    for (const float time : kDiffuserTimes) diffusers.emplace_back(wave, time);
    std::vector<Delay> walls;
    std::array<float, kWalls> kept{};
    float power = 0;
    for (std::size_t i = 0; i < kWalls; ++i) {
        walls.emplace_back(wave, kWallTimes[i], kWallCutoff);
        kept[i] = FromDecibels(kSilenceDb * kWallTimes[i] / seconds);
        power += kept[i] * kept[i] / kWalls;
    }
    // Evens out the build-up of a long room, so that a strength of 1 is about as loud as the dry sound.
    const float wet = strength * std::sqrt((1 - power) * static_cast<float>(wave.channels.size()) / kWalls);

    for (std::size_t frame = 0; frame < wave.frames(); ++frame) {
        float input = (wave.channels.front()[frame] + wave.channels.back()[frame]) / 2;
        for (Delay& diffuser : diffusers) {
            const float delayed = diffuser.Read();
            const float stored = input + delayed * kDiffusion;
            diffuser.Write(stored);
            input = delayed - stored * kDiffusion;
        }
        std::array<float, kWalls> reflections{};
        for (std::size_t i = 0; i < kWalls; ++i) {
            const float heard = walls[i].Read();
            wave.channels[i % wave.channels.size()][frame] += heard * wet;
            reflections[i] = heard * kept[i];
        }
        Scatter(reflections);
        for (std::size_t i = 0; i < kWalls; ++i) walls[i].Write(reflections[i] + (i % 3 == 0 ? -input : input));
    }
}

}
