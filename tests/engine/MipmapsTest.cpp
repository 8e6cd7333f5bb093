/*
 * Checks the halving of pictures into smaller levels, and the PNG reading and writing next to it.
 * Halving is tested against a slow, plain version on repeatable noise: Halved works on a whole
 * picture, LevelsByBands feeds the same bytes to HalveRows in strips, and both must agree byte for
 * byte. The PNG tests write a Bitmap to memory and read it back with different reader settings.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Mipmaps.h"
#include "engine/graphics/PngReader.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;

std::vector<std::uint8_t> Noise(Int2 size, int channels) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.x * size.y * channels));
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() % 256);
    return bytes;
}

/// Each texel from its own two by two, written out the long way.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& bytes, Int2 size, int channels) {
    // An odd side drops its last row or column: 13 columns become 6, made from columns 0 to 11. A
    // side of 1 stays 1.
    const Int2 half = glm::max(size / 2, 1);
    std::vector<std::uint8_t> result;
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                for (const int dy : {0, 1}) {
                    for (const int dx : {0, 1}) {
                        // The clamp matters for a side of 1, where the single texel is counted
                        // twice and the sum still has four parts.
                        const int column = std::min(2 * x + dx, size.x - 1);
                        const int row = std::min(2 * y + dy, size.y - 1);
                        sum += bytes[static_cast<std::size_t>((row * size.x + column) * channels + c)];
                    }
                }
                // Adding 2 rounds to the nearest, halves upward: a sum of 6 gives 8 / 4 = 2.
                result.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    return result;
}

/// The three smaller levels, made from bands of `bandRows`, laid end to end.
std::vector<std::vector<std::uint8_t>> LevelsByBands(const std::vector<std::uint8_t>& bytes, Int2 size, int channels,
                                                     int bandRows) {
    std::vector<std::vector<std::uint8_t>> levels(3);
    const std::size_t stride = static_cast<std::size_t>(size.x * channels);
    for (int first = 0; first < size.y; first += bandRows) {
        // The last band may be short. With 21 rows in bands of 8 the counts are 8, 8 and 5, which
        // give 4 + 4 + 2, then 2 + 2 + 1, then 1 + 1 + 0 rows.
        const int count = std::min(bandRows, size.y - first);
        TexelRows rows{size, channels, first, std::span(bytes).subspan(first * stride, count * stride)};
        std::array<std::vector<std::uint8_t>, 2> storage;
        for (int level = 0; level < 3; ++level) {
            // The two buffers take turns, so a level is not written into the buffer handed out for
            // the level it is read from.
            rows = HalveRows(rows, storage[level % 2]);
            levels[level].insert(levels[level].end(), rows.bytes.begin(), rows.bytes.end());
        }
    }
    return levels;
}

TEST(MipmapsTest, ALevelMadeBandByBandIsTheMeanOfTheTexelsBelowIt) {
    for (const Int2& size : {Int2(16, 16), Int2(13, 21), Int2(1, 9), Int2(10, 1), Int2(40, 64)}) {
        for (const int channels : {1, 2, 3, 4}) {
            const std::vector<std::uint8_t> bytes = Noise(size, channels);
            std::vector<std::vector<std::uint8_t>> expected{Halved(bytes, size, channels)};
            Int2 levelSize = glm::max(size / 2, 1);
            // levelSize has to be the size of the level last added, not of the one being made: for
            // 13 by 21 it is 6 by 10, then 3 by 5.
            for (int level = 1; level < 3; ++level, levelSize = glm::max(levelSize / 2, 1))
                expected.push_back(Halved(expected.back(), levelSize, channels));

            // Three halvings need bands of a multiple of 8 rows, or a pair would be split between
            // two bands. 1024 takes the whole picture at once.
            for (const int bandRows : {8, 16, 1024}) {
                EXPECT_EQ(LevelsByBands(bytes, size, channels, bandRows), expected)
                    << size.x << "x" << size.y << ", " << channels << " channels, bands of " << bandRows;
            }
        }
    }
}

TEST(MipmapsTest, RowsThatSplitAPairAreRefused) {
    const std::vector<std::uint8_t> bytes(4 * 8 * 3);
    std::vector<std::uint8_t> storage;
    const auto rows = [&](int first, int count) {
        return TexelRows{{8, 8}, 4, first, std::span(bytes).first(static_cast<std::size_t>(4 * 8 * count))};
    };
    // Rows 1 and 2 start in the middle of a pair. Rows 2 to 4 end in the middle of one, with the
    // picture going on below. Rows 6 and 7 are a whole pair and become row 3.
    EXPECT_THROW(HalveRows(rows(1, 2), storage), Error);
    EXPECT_THROW(HalveRows(rows(2, 3), storage), Error);
    EXPECT_EQ(HalveRows(rows(6, 2), storage).first, 3);
}

TEST(MipmapsTest, GreyPicturesAreStoredAsGreyAndAlphaAndReadBackWhole) {
    Bitmap grey(3, 2, {40, 40, 40, 200});
    // The colour under a fully transparent texel must survive the round trip too.
    grey.At(2, 1) = {255, 255, 255, 0};
    Bitmap coloured = grey;
    // One step of green in one texel is enough to make the picture coloured.
    coloured.At(0, 0) = {40, 41, 40, 200};

    for (Bitmap* picture : {&grey, &coloured}) {
        const std::string png = picture->ToPng();
        EXPECT_EQ(Bitmap::FromPng(png).pixels().size(), picture->pixels().size());
        EXPECT_TRUE(std::ranges::equal(Bitmap::FromPng(png).pixels(), picture->pixels()));
    }
    const std::string greyPng = grey.ToPng();
    PngReader reader(greyPng, PngReader::Texels::GreyKept);
    ASSERT_EQ(reader.channels(), 2);
    std::vector<std::uint8_t> rows(2 * 3 * 2);
    reader.Read(rows);
    EXPECT_THAT(rows, testing::ElementsAre(40, 200, 40, 200, 40, 200, 40, 200, 40, 200, 255, 0));
    const std::string colouredPng = coloured.ToPng();
    EXPECT_EQ(PngReader(colouredPng, PngReader::Texels::GreyKept).channels(), 4);
}

TEST(MipmapsTest, APictureWhoseBytesWereTestedAlreadyIsReadWithoutItsChecksums) {
    Bitmap picture(64, 64, {10, 20, 30, 255});
    // In a PNG the name IEND follows its four length bytes and the four checksum bytes of the
    // chunk before, so nine bytes back is the last data byte of that chunk.
    std::string png = picture.ToPng();
    // The last byte of the packed pixels' checksum, which the chunk's own then fails as well.
    png[png.find("IEND") - 9] ^= 1;
    Bitmap rows(64, 64);
    EXPECT_THROW(PngReader(png).Read(rows), Error);
    // The packed pixels themselves are whole, so without the checks they must come out unchanged.
    PngReader(png, PngReader::Texels::Rgba, PngReader::Checksums::Skip).Read(rows);
    EXPECT_TRUE(std::ranges::equal(rows.pixels(), picture.pixels()));
}

}
}
