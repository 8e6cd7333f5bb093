#include "engine/ui/Label.h"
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
                if (picture().At(x, y).r > 127) ink = ink.value_or(pixel).Including(pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST(UnicodeTest, UpperCasesBeyondAsciiAndSurvivesBrokenBytes) {
    EXPECT_EQ(Unicode::ToUpper("straße, cœur, añejo, ещё, 日本÷"), "STRASSE, CŒUR, AÑEJO, ЕЩЁ, 日本÷");
    for (const char* broken : {"\xE6\x97", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_EQ(Unicode::ToUpper(std::string(broken) + "a"), "\uFFFDA");
    }
}

TEST_F(TextTest, WrapsAtSpacesHyphensAndJapanesePhrasesButKeepsPunctuationWithItsWord) {
    Open();
    FontFace* const faces[] = {&Assets::Get<Font>("Main").face(), &Assets::Get<Font>("NotoSansJapanese").face()};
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
    EXPECT_NEAR(ink.height, 168, 4);
    int greys = 0;
    for (int x = 0; x < kScreenSide; ++x) greys += picture().At(x, 150).r % 255 != 0;
    EXPECT_LE(greys, 8) << "two stems have four edges";
}

TEST_F(TextTest, FallbackSuppliesMissingGlyphsAtOnce) {
    OpenCanvas(R"("Text": {"components": {"Label": {"_text": "語", "_fontSize": 100}}})");
    EXPECT_LT(Ink().width, 80);
    Assets::Get<Font>("Main").setFallback(&Assets::Get<Font>("NotoSansJapanese"));
    EXPECT_NEAR(Ink().width, 92, 6);
}

TEST_F(TextTest, WorldTextIsInWorldUnitsAndHiddenByWhatIsNearer) {
    Open(
        R"("Sign": {"components": {"Canvas": {"_inWorld": true}, "Rect": {"_position": [2, 0], "_size": [6, 6]}, "Label": {"_text": "H", "_fontSize": 5}}},
            "Rock": {"position": [0, 5, -1], "scale": [10, 10], "components": {"SpriteRenderer": {"_sprite": "Square", "_color": "#000000"}}})");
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
