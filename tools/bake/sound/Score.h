#pragma once

#include <string_view>
#include <vector>

namespace Bake::Sound {

struct Note {
    float frequency = 0;  ///< Hz.
    float start = 0;      ///< Beats.
    float length = 1;     ///< Beats.
    float strength = 1;
};

/// Reads a line of music such as "D4 F#4:2 .:4 | D3+A3:8 E5~ 900!", described in docs/content/sound.md. Throws on a
/// word that is not a note.
std::vector<Note> ParseScore(std::string_view text);

}
