/*
 * Follows text from its bytes to the screen: case conversion, the distance field of a glyph, line
 * breaking, and labels drawn by a stage. The first two tests call functions directly. The others
 * open a scene or its assets, and where the drawn size matters they measure the box that Ink finds
 * in a fresh picture. The expected pixels rest on the middle of that picture being at 100, 100.
 */
#include "engine/ui/Label.h"
#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"
#include "support/CanvasStage.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;

class TextTest : public CanvasStage {
protected:
    /// The box round the lit pixels of a new picture.
    Rect Ink() {
        Shoot();
        std::optional<Rect> ink;
        for (int y = 0; y < kScreenSide; ++y) {
            for (int x = 0; x < kScreenSide; ++x) {
                const Rect pixel = Rect::FromMinMax(Vec2(x, y), Vec2(x + 1, y + 1));
                // The first lit pixel starts the box, so the origin is not drawn in. A black shape
                // in front counts as unlit.
                if (picture().At(x, y).r > 127) ink = ink.value_or(pixel).Including(pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST(UnicodeTest, UpperCasesBeyondAsciiAndSurvivesBrokenBytes) {
    // ß grows to two letters, so the result can have more letters than the input; ÷ sits among the
    // small Latin-1 letters and must stay as it is.
    EXPECT_EQ(Unicode::ToUpper("straße, cœur, añejo, ещё, 日本÷"), "STRASSE, CŒUR, AÑEJO, ЕЩЁ, 日本÷");
    // A cut-off sequence, a stray continuation byte, an overlong form, a surrogate and a value
    // past U+10FFFF: each becomes one replacement character, and the letter behind it is still
    // converted.
    for (const char* broken : {"\xE6\x97", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_EQ(Unicode::ToUpper(std::string(broken) + "a"), "\uFFFDA");
    }
}

TEST(DistanceFieldTest, FollowsTheOutlineWithinPartlyCoveredPixels) {
    constexpr int kSide = 40;
    constexpr int kSpread = GlyphImage::kSpread;
    constexpr int kSamples = 16;
    // Each shape by the signed distance of a point from its outline, positive inside: a disc and a slanted edge.
    const std::pair<const char*, std::function<float(Vec2)>> shapes[] = {
        {"disc", [](Vec2 at) { return 12.0f - glm::distance(at, Vec2(20.3f, 19.6f)); }},
        {"edge", [](Vec2 at) { return glm::dot(at - Vec2(20.0f), glm::normalize(Vec2(1.0f, 0.35f))); }},
    };
    for (const auto& [name, depth] : shapes) {
        std::vector<std::uint8_t> coverage(kSide * kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                int inside = 0;
                for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                    const Vec2 at(x + (sample % kSamples + 0.5f) / kSamples, y + (sample / kSamples + 0.5f) / kSamples);
                    inside += depth(at) > 0.0f;
                }
                coverage[y * kSide + x] = static_cast<std::uint8_t>(255 * inside / (kSamples * kSamples));
            }
        }
        const std::vector<std::uint8_t> field = DistanceField(coverage, kSide, kSide, kSpread);
        const int side = kSide + 2 * kSpread;
        ASSERT_EQ(field.size(), std::size_t(side * side));
        // Away from the sides of the picture, which cut the edge off, and within the spread.
        float worst = 0.0f;
        float sum = 0.0f;
        int count = 0;
        for (int y = 2 * kSpread; y < kSide; ++y) {
            for (int x = 2 * kSpread; x < kSide; ++x) {
                // The field is wider than the picture by the spread on each side, so field pixel x
                // is picture pixel x - kSpread; the 0.5 takes its centre.
                const float expected = depth(Vec2(x - kSpread + 0.5f, y - kSpread + 0.5f));
                if (std::abs(expected) >= kSpread - 1) continue;
                // 128 marks the outline and 128 steps make one spread, so 192 means half a spread
                // inside. Depths near the full spread were skipped because a byte runs out there.
                const float error = std::abs((field[y * side + x] - 128.0f) * kSpread / 128.0f - expected);
                worst = std::max(worst, error);
                sum += error;
                ++count;
            }
        }
        EXPECT_LT(worst, 0.35f) << name << ": pixels from the outline";
        EXPECT_LT(sum / float(count), 0.1f) << name;
        EXPECT_EQ(field.front(), 0) << name;
    }
}

TEST_F(TextTest, WrapsAtSpacesHyphensAndJapanesePhrasesButKeepsPunctuationWithItsWord) {
    Open();
    FontFace* const faces[] = {&Assets::Get<Font>("Main").face(), &Assets::Get<Font>("NotoSansJapanese").face()};
    // The lengths leave out spaces at a break: 7 + 5 of 14 characters. The hyphen stays on its
    // line, an empty line counts 0, a closing newline adds none, and the no-break space holds ? to
    // oui. Even at width 0 a line takes one character.
    const std::tuple<const char*, float, std::vector<size_t>, bool> cases[] = {
        {"one two  three", 4.0f, {7, 5}, false},
        {"long-winded", 4.0f, {5, 6}, false},
        {"a\n\nb\n", 9.0f, {1, 0, 1}, false},
        {"a oui\u00a0?", 2.8f, {1, 5}, false},
        {"色のレベルが消えます。", 5.5f, {2, 4, 5}, false},
        {"mmm", 0.0f, {1, 1, 1}, true},
    };
    for (const auto& [text, width, lengths, cut] : cases) {
        ShapedText shaped;
        shaped.Shape(text, faces);
        shaped.Wrap(width);
        std::vector<size_t> found;
        for (const auto& line : shaped.lines()) found.push_back(line.end - line.first);
        EXPECT_EQ(found, lengths) << text;
        EXPECT_EQ(shaped.HasCutWord(), cut) << text;
    }
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanItsLeastSize) {
    OpenCanvas(
        R"("Text": {"components": {"Rect": {"_size": [120, 50]}, "Label": {"_text": "Hi", "_fontSize": 40, "_minFontSize": 10}}})");
    auto& label = Get<Label>("Text");
    EXPECT_EQ(label.fontSize(), 40);

    // The word has no place to break, so the size must drop. The label has to answer at once,
    // without a frame in between.
    label.setText("Einstellungen");
    EXPECT_FALSE(label.Overflows());
    EXPECT_NEAR(Ink().width, 112, 8) << "whole, on one line, and as large as it can be";

    label.setText(std::string(400, 'm'));
    EXPECT_EQ(label.fontSize(), 10);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, CapitalsAreCentredAndStaySharpWhenEnlarged) {
    OpenCanvas(R"("Text": {"scale": [10, 10], "components": {"Label": {"_text": "H", "_fontSize": 24}}})");
    const Rect ink = Ink();
    EXPECT_NEAR(ink.center().x, 100, 2);
    EXPECT_NEAR(ink.center().y, 100, 2);
    // A size of 24 enlarged 10 times is 240 pixels, and the capital takes 0.7 of that.
    EXPECT_NEAR(ink.height, 168, 4);
    int greys = 0;
    // Row 150 misses the crossbar at the middle and meets just the stems. A sharp edge may have up
    // to two pixels that are neither black nor full.
    for (int x = 0; x < kScreenSide; ++x) greys += picture().At(x, 150).r % 255 != 0;
    EXPECT_LE(greys, 8) << "two stems have four edges";
}

TEST_F(TextTest, FallbackSuppliesMissingGlyphsAtOnce) {
    OpenCanvas(R"("Text": {"components": {"Label": {"_text": "語", "_fontSize": 100}}})");
    EXPECT_LT(Ink().width, 80);
    // The text is not set again, so the label has to take up the new fallback by itself.
    Assets::Get<Font>("Main").setFallback(&Assets::Get<Font>("NotoSansJapanese"));
    EXPECT_NEAR(Ink().width, 92, 6);
}

TEST_F(TextTest, WorldTextIsInWorldUnitsAndHiddenByWhatIsNearer) {
    Open(
        R"("Sign": {"components": {"Canvas": {"_inWorld": true}, "Rect": {"_position": [2, 0], "_size": [6, 6]}, "Label": {"_text": "H", "_fontSize": 5}}},
            "Rock": {"position": [0, 5, -1], "scale": [10, 10], "components": {"SpriteRenderer": {"_sprite": "Square", "_color": "#000000"}}})");
    // A unit is 20 pixels, so x = 2 lands on 100 + 40. The letter would reach from 65 to 135, but
    // the black Rock is nearer and covers the half above 100.
    const Rect ink = Ink();
    EXPECT_NEAR(ink.center().x, 140, 2);
    EXPECT_NEAR(ink.yMin(), 65, 2);
    EXPECT_NEAR(ink.yMax(), 100, 1);
}

TEST_F(TextTest, DamagedFontIsAnErrorThatNamesItsFile) {
    Open();
    assets().Add("Font", "Broken", R"({"_file": "Broken.font"})");
    assets().AddFile("Broken.font", "no font at all");
    EXPECT_THAT([&] { assets().Find<Font>("Broken"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Broken.font")));
}

}
}
