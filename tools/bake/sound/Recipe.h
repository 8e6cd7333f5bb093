#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Bake::Sound {

/// One instrument and what it plays. Times are in seconds, pitches in semitones.
struct Track {
    std::string notes;
    float beat = 0.1f;
    float at = 0;
    int scatter = 0;  ///< Above 0: this many of the notes, picked at random, at random times within `span`.
    float span = 0;   ///< 0 is the whole loop.
    float transpose = 0;
    float gain = 0;    ///< Decibels against the other tracks.
    float pan = 0;     ///< -1 left to 1 right.
    float spread = 0;  ///< Each note strays this far from `pan`.

    /// Each is a frequency ratio, a strength, and how long it rings as a share of `decay`.
    std::vector<std::vector<float>> partials = {{1, 1, 1}};
    float noise = 0;   ///< Above 0: bands of noise with this Q in place of sines.
    float detune = 0;  ///< Above 0: two copies this far off pitch, one to each side.

    float attack = 0.004f;
    float decay = 0;    ///< Time to fall by 60 dB; 0 holds the level.
    float release = 0;  ///< The fade after a note's written length; 0 lets it ring out.

    std::vector<float> bend;  ///< Pitches passed through at even steps; the last one is held.
    float bendTime = 0;       ///< 0 is the whole note.
    float vibrato = 0;
    float vibratoRate = 5;
    float tremolo = 0;  ///< 0 to 1.
    float tremoloRate = 5;
    float fm = 0;  ///< Modulation index.
    float fmRatio = 1;
    float fmDecay = 0;  ///< Like `decay`.

    BOOST_DESCRIBE_CLASS(Track, (),
                         (notes, beat, at, scatter, span, transpose, gain, pan, spread, partials, noise, detune, attack,
                          decay, release, bend, bendTime, vibrato, vibratoRate, tremolo, tremoloRate, fm, fmRatio,
                          fmDecay),
                         (), ())
};

/// How one clip is made.
struct Recipe {
    std::vector<Track> tracks;
    float loop = 0;  ///< Seconds; whatever sounds past the end comes round to the start. 0 plays once.
    bool stereo = false;
    int rate = 32000;
    float level = -18;  ///< RMS in dB: of a whole loop, or of the loudest moment of an effect.
    float transpose = 0;
    float room = 0;  ///< How much reverberation is added.
    float roomTime = 1;
    float echo = 0;  ///< The strength of each repeat against the one before.
    float echoTime = 0.3f;
    int seed = 0;

    BOOST_DESCRIBE_CLASS(Recipe, (),
                         (tracks, loop, stereo, rate, level, transpose, room, roomTime, echo, echoTime, seed), (), ())
};

/// Throws, naming the field, when the recipe cannot be rendered.
void Validate(const Recipe& recipe);

}
