/*
 * Parses a line of music into notes timed in beats. `ParseScore` splits it at spaces and moves the
 * beat on by the length that `ParseWord` returns for each word. The helpers throw
 * `std::invalid_argument`, which `ParseScore` turns into an error that quotes the word.
 */
#include "bake/sound/Score.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Bake::Sound {
namespace {

constexpr std::string_view kLetters = "C D EF G A B";  ///< Each at its semitone.
constexpr int kSemitones = 12;
constexpr int kConcertA = 4 * kSemitones + 9;
constexpr float kConcertPitch = 440;
constexpr float kSoft = 0.55f;
constexpr float kAccent = 1.4f;

/// Cuts `text` at the first `separator` and returns what came before it.
std::string_view Take(std::string_view& text, char separator) {
    // Without a separator the head is the whole text, and the `min` then leaves `text` empty
    // instead of cutting past its end.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

float ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing characters as in "2x", and "inf", which `from_chars` accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0) {
        throw std::invalid_argument("not a number");
    }
    return value;
}

float ParsePitch(std::string_view text) {
    const std::size_t letter = kLetters.find(text.substr(0, 1));
    // Finding an empty string gives position 0, which would pass for C, hence the test for empty.
    // Text that starts with no note letter is a frequency in Hz.
    if (text.empty() || letter == std::string_view::npos) return ParseNumber(text);
    const bool sharp = text.substr(1).starts_with('#');
    const float octave = ParseNumber(text.substr(sharp ? 2 : 1));
    // F#4 is 4 * 12 + 5 + 1 = 54, three semitones under concert A at 57, so about 370 Hz.
    const float semitone = octave * kSemitones + static_cast<float>(letter) + (sharp ? 1.0f : 0.0f);
    return kConcertPitch * std::exp2((semitone - kConcertA) / kSemitones);
}

/// Adds the notes of one word at `start` and returns its length.
float ParseWord(std::string_view word, float start, std::vector<Note>& notes) {
    Note note{.start = start};
    // The mark comes last, after any length, so it must go before the rest is parsed.
    if (word.ends_with('~') || word.ends_with('!')) {
        note.strength = word.ends_with('~') ? kSoft : kAccent;
        word.remove_suffix(1);
    }
    std::string_view chord = Take(word, ':');
    if (!word.empty()) note.length = ParseNumber(word);
    if (chord == ".") return note.length;
    // Runs at least once, so a word with no pitch, such as ":2", is an error and not a silent
    // rest. The notes of a chord share start, length and strength.
    do {
        note.frequency = ParsePitch(Take(chord, '+'));
        notes.push_back(note);
    } while (!chord.empty());
    return note.length;
}

}

std::vector<Note> ParseScore(std::string_view text) {
    std::vector<Note> notes;
    float beat = 0;
    while (!text.empty()) {
        const std::string_view word = Take(text, ' ');
        if (word.empty() || word == "|") continue;
        try {
            beat += ParseWord(word, beat, notes);
        } catch (const std::invalid_argument&) {
            throw Engine::Error("expected a note such as F#4:2, not \"{}\"", word);
        }
    }
    return notes;
}

}
