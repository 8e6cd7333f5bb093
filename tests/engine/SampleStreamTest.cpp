/*
 * Checks that a sound decoded block by block while it plays gives exactly the samples of one
 * decoded as a whole. One long stereo sound is encoded for all the tests, and Prepare turns it
 * into either kind of Samples. A stream is told a position with Follow, fetches blocks in Feed and
 * says with Holds whether frames can be read. The tests use it directly, then through a MixVoice,
 * then with a second thread feeding it, and last with a file that ends too early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

#include "bake/sound/VorbisEncoder.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/audio/MixVoice.h"
#include "engine/audio/SampleStream.h"
#include "engine/audio/VorbisDecoder.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;

constexpr int kRate = 24000;
// Deliberately no whole number of blocks, so the last one is short and its edge cases are met.
constexpr int kFrames = 17 * SampleStream::kBlockFrames + 1234;
// The frames rendered in one call, not to be confused with the stream's own, separate block size.
constexpr std::size_t kBlock = 128;

/// A stereo sound that changes all the time, so that a frame read from the wrong place shows.
std::string EncodeLongSound() {
    Bake::Sound::Waveform wave{.rate = kRate, .channels = {{}, {}}};
    for (int i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch of the left channel keeps rising and the right one differs from it, so neither
        // a shifted position nor swapped channels could go unnoticed.
        wave.channels[0].push_back(static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * (220 + 40 * t) * t)));
        wave.channels[1].push_back(static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * 331 * t + t * t)));
    }
    return Bake::Sound::EncodeVorbis(wave, /*loop=*/true);
}

std::shared_ptr<Samples> Prepare(const std::string& file, bool streamed) {
    auto samples = std::make_shared<Samples>();
    samples->rate = kRate;
    samples->channels = 2;
    // The length is stated here and not taken from the file, which is how a shortened file comes
    // to hold less than its Samples promise.
    samples->frames = kFrames;
    samples->streamed = streamed;
    // Run directly, so the work is done on this thread and the result can be used on return.
    ClipDecoder::Task{"long", ShareBytes(file), samples}.Run();
    return samples;
}

std::vector<StereoFrame> Play(MixVoice& voice, std::size_t frames) {
    std::vector<StereoFrame> out(frames);
    for (std::size_t first = 0; first < frames; first += kBlock) {
        // The last piece may be shorter than the others, so the output is filled exactly to its
        // end.
        voice.Render(std::span(out).subspan(first, std::min(kBlock, frames - first)), 1, true);
    }
    return out;
}

class SampleStreamTest : public testing::Test {
protected:
    // Encoding is slow compared with the tests, so it is done once for the suite; the tests only
    // read the result.
    static void SetUpTestSuite() { file = new std::string(EncodeLongSound()); }
    static void TearDownTestSuite() { delete file; }
    static inline std::string* file = nullptr;
};

TEST_F(SampleStreamTest, ReadsEveryFrameAsAWholeDecodingFromAnyStart) {
    const auto whole = Prepare(*file, false);
    const auto streamed = Prepare(*file, true);
    ASSERT_EQ(whole->data.size(), std::size_t{kFrames} * 2);
    // The very start, a little way into a block, the last frame of a block so that the next read
    // crosses over, and a place near the end.
    for (const int start : {0, 5, SampleStream::kBlockFrames * 9 - 1, kFrames - 3000}) {
        SCOPED_TRACE(start);
        SampleStream stream(streamed);
        for (int frame = start; frame < kFrames; ++frame) {
            // Blocks are asked for at the start and at each block boundary only; in between, every
            // frame must come from what is already held.
            if (frame == start || frame % SampleStream::kBlockFrames == 0) {
                stream.Follow(frame);
                stream.Feed();
                ASSERT_FALSE(stream.failed());
                ASSERT_TRUE(stream.Holds(frame, frame, false));
            }
            const std::int16_t* read = stream.Frame(frame);
            // The whole waveform keeps left and right side by side, two values a frame. Equality
            // is exact, so starting to decode in the middle must not change a single sample.
            ASSERT_EQ(read[0], whole->data[frame * 2]) << frame;
            ASSERT_EQ(read[1], whole->data[frame * 2 + 1]) << frame;
        }
    }
}

// The last block is shorter than the others, so a loop's way round from it to the first must not be measured in whole
// blocks: it would step past the first block without asking for it, and the mixer would read a block nobody holds.
TEST_F(SampleStreamTest, ALoopRoundTheEndNeedsTheFirstBlockHoweverShortTheLast) {
    SampleStream stream(Prepare(*file, true));
    const int lastBlock = kFrames / SampleStream::kBlockFrames;
    // Ten frames into the third block before the last: near enough for the last block to be
    // fetched, too early for the first one.
    stream.Follow(static_cast<double>((lastBlock - 3) * SampleStream::kBlockFrames) + 10);
    stream.Feed();
    ASSERT_TRUE(stream.Holds(kFrames - 100, kFrames - 10, false)) << "the last block is held";
    EXPECT_FALSE(stream.Holds(0, 1, false)) << "the first is not";
    // A range that runs past the end of a loop goes on from frame 0, so this one needs the first
    // block as well.
    EXPECT_FALSE(stream.Holds(kFrames - 10, kFrames + 40, true));
    EXPECT_FALSE(stream.Holds(0, 40, true)) << "a loop at its start reads the frame before it, at the end";

    // With the position in the last block, feeding has to fetch both sides of the seam.
    stream.Follow(static_cast<double>(kFrames) - 10);
    stream.Feed();
    EXPECT_TRUE(stream.Holds(kFrames - 10, kFrames + 40, true));
    EXPECT_TRUE(stream.Holds(0, 40, true));
}

TEST_F(SampleStreamTest, AVoiceMixesTheSameAsFromTheWholeWaveform) {
    const auto whole = Prepare(*file, false);
    const auto streamed = Prepare(*file, true);
    struct Case {
        double seconds;
        float pitch;
        bool loop;
    };
    // From the start; across the seam of a loop; quick and slow, from within a block.
    for (const Case& test : {Case{0, 1, false}, Case{kFrames / double(kRate) - 0.4, 1, true}, Case{3.3, 2.7f, true},
                             Case{5.01, 0.61f, false}, Case{kFrames / double(kRate) - 0.2, 1, false}}) {
        SCOPED_TRACE(test.seconds);
        SampleStream stream(streamed);
        MixVoice fromWhole, fromStream;
        for (MixVoice* voice : {&fromWhole, &fromStream}) {
            voice->controls.pitch = test.pitch;
            voice->controls.loop = test.loop;
        }
        fromWhole.Start(*whole, test.seconds);
        // Nothing in this test feeds the stream and the voice is not set live, so the voice has to
        // see to its blocks itself.
        fromStream.Start(*streamed, test.seconds, &stream);
        const std::size_t frames = kMixRate;
        const std::vector<StereoFrame> expected = Play(fromWhole, frames);
        const std::vector<StereoFrame> heard = Play(fromStream, frames);
        // Makes sure there is sound at all, since two silent voices would also be equal.
        ASSERT_GT(std::ranges::max(expected, {}, &StereoFrame::left).left, 0.1f);
        for (std::size_t i = 0; i < frames; ++i) {
            ASSERT_EQ(heard[i].left, expected[i].left) << i;
            ASSERT_EQ(heard[i].right, expected[i].right) << i;
        }
        // The last case starts 0.2 seconds before the end without looping, so there both voices
        // have to finish within the second that is played.
        EXPECT_EQ(fromStream.IsIdle(), fromWhole.IsIdle());
    }
}

TEST_F(SampleStreamTest, FedFromAnotherThreadAVoiceWaitsForItsBlocksAndMissesNothing) {
    const auto whole = Prepare(*file, false);
    const auto streamed = Prepare(*file, true);
    SampleStream stream(streamed);
    MixVoice fromWhole, fromStream;
    for (MixVoice* voice : {&fromWhole, &fromStream}) voice->controls.pitch = 3.5f;
    // A live voice does not fetch blocks itself. When one is missing it plays silence and keeps
    // its place.
    fromStream.SetLive(true);
    fromWhole.Start(*whole, 1.5);
    fromStream.Start(*streamed, 1.5, &stream);
    const std::vector<StereoFrame> expected = Play(fromWhole, kMixRate);

    const auto silent = [](std::span<const StereoFrame> block) {
        return std::ranges::all_of(block, [](StereoFrame frame) { return frame.left == 0 && frame.right == 0; });
    };
    // Nobody has fed the stream yet, so the voice must be silent but still count as playing.
    std::array<StereoFrame, kBlock> unfed{};
    fromStream.Render(unfed, 1, true);
    EXPECT_TRUE(silent(unfed));
    EXPECT_FALSE(fromStream.IsIdle());

    std::vector<StereoFrame> heard;
    {
        // Stopped and joined at the end of the inner block, before the comparison and while the
        // stream still exists.
        const std::jthread feeder([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                stream.Feed();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        while (heard.size() < expected.size()) {
            std::array<StereoFrame, kBlock> block{};
            fromStream.Render(block, 1, true);
            // The sound has no stretch of 128 frames of pure zero, so a silent block means the
            // voice was waiting. It is dropped and the same place is tried again.
            if (silent(block)) {
                std::this_thread::yield();
                continue;
            }
            heard.insert(heard.end(), block.begin(), block.end());
        }
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Equal throughout, so waiting neither skipped nor repeated a frame, and no block came out
        // half filled.
        ASSERT_EQ(heard[i].left, expected[i].left) << i;
        ASSERT_EQ(heard[i].right, expected[i].right) << i;
    }
}

TEST_F(SampleStreamTest, AFileShorterThanStatedIsSilentAndEndsItsVoice) {
    // Half the bytes, but still the full number of frames stated.
    const auto cut = Prepare(file->substr(0, file->size() / 2), true);
    // Preparing succeeds all the same; the shortfall only shows once the stream is used.
    ASSERT_TRUE(cut->ready);
    SampleStream stream(cut);
    MixVoice voice;
    voice.Start(*cut, 0, &stream);
    const std::vector<StereoFrame> heard = Play(voice, kBlock);
    // A single render of 128 frames is enough to end the voice, so it does not wait for blocks
    // that will not come.
    EXPECT_TRUE(voice.IsIdle());
    EXPECT_TRUE(stream.failed());
    EXPECT_TRUE(std::ranges::all_of(heard, [](StereoFrame frame) { return frame.left == 0 && frame.right == 0; }));
}

}
}
