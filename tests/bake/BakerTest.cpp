/*
 * Tests the baker's core on a few hand-written templates, and the bake program, the cache and the
 * launching of processes each on their own. BakerTest writes content, bakes it without any steps
 * and opens the bundles that result; a bake with errors writes none. BakeTestLink, at the end, is
 * a component made for these tests, through which one template can refer to another. The test of
 * the whole program needs the built game data and the pelmo-bake binary to be there already.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Baker.h"
#include "bake/Cache.h"
#include "bake/Process.h"
#include "engine/data/Bundle.h"
#include "engine/data/Files.h"
#include "engine/data/Register.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "support/SourceDir.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

namespace fs = std::filesystem;
using Engine::Bundle;
using testing::ElementsAre;
using testing::HasSubstr;

// Keys are paths relative to the folder, so two folders compare equal when they hold the same
// files with the same content, wherever they lie. A file that is only in one of them makes the
// maps differ.
std::map<std::string, size_t> HashFiles(const fs::path& folder) {
    std::map<std::string, size_t> hashes;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file())
            hashes[file.path().lexically_relative(folder)] = std::hash<std::string>()(Engine::ReadFile(file));
    }
    return hashes;
}

/// Bakes a few files with none of the steps, which expect the game's whole content.
class BakerTest : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) { Engine::WriteFile(_content / path, text); }

    // The empty arguments leave out the cache and the steps. Data is written only after a bake
    // without errors, so after a failed one the data folder keeps what it had.
    std::vector<std::string> Bake() {
        Bake::Baker baker(_content.path(), {});
        std::vector<std::string> errors = baker.Run({});
        if (errors.empty()) baker.Write(_data.path());
        return errors;
    }

    fs::path bundles() const { return _data / Bundle::kFolder; }

private:
    TempFolder _content;
    TempFolder _data;
};

TEST_F(BakerTest, ExpandsExtendsAcrossFilesAndInsideTemplates) {
    // Derived sets no position and takes [1, 2] from Base. In its children, null removes Gone,
    // Added joins them, and Kept is inherited. Part then extends Derived from inside another
    // template and puts its own position, [5, 6], over the inherited one.
    Write("builtin/Base.json", R"({"type": "Template", "position": [1, 2], "children": {"Kept": {}, "Gone": {}}})");
    Write("common/Many.json", R"({
        "Derived": {"type": "Template", "extends": "Base", "children": {"Gone": null, "Added": {}}},
        "Holder": {"type": "Template", "children": {"Part": {"extends": "Derived", "position": [5, 6]}}} // comment
    })");
    ASSERT_THAT(Bake(), ElementsAre());

    // Declared before the bundle, so it is destroyed after it.
    const Engine::World world;
    const auto bundle = Bundle::Open(bundles(), "common");
    EXPECT_EQ(bundle->Find<Engine::Template>("Derived")->root().transform().position2D(), Engine::Vec2(1, 2));
    const Engine::Transform& holder = bundle->Find<Engine::Template>("Holder")->root().transform();
    EXPECT_EQ(holder.Find("Part")->position2D(), Engine::Vec2(5, 6));
    EXPECT_TRUE(holder.Find("Part/Kept") && holder.Find("Part/Added"));
    EXPECT_FALSE(holder.Find("Part/Gone"));
}

TEST_F(BakerTest, DerivesIndirectDependenciesAndDropsOldBundles) {
    // Makes a template whose only component holds a handle to the named asset, which gives one
    // bundle a dependency on another.
    const auto refer = [](std::string_view to) {
        return fmt::format(R"({{"type": "Template", "components": {{"BakeTestLink": {{"_to": "{}"}}}}}})", to);
    };
    // A chain through four bundles: Second refers to First, First to Shared, Shared to Root.
    Write("builtin/Root.json", R"({"type": "Template"})");
    Write("common/Shared.json", refer("Root"));
    Write("themes/a/First.json", refer("Shared"));
    Write("themes/b/Second.json", refer("First"));
    Engine::WriteFile(bundles() / "theme-old", "left over");
    ASSERT_THAT(Bake(), ElementsAre());

    const Engine::World world;
    // The manifest is found in the bundle named "Android".
    const auto bundle = Bundle::Open(bundles(), "Android");
    const auto& manifest = *bundle->Find<Engine::BundleManifest>("ContentBundleManifest");
    // Second names only First, so "common" must come through theme-a. The bundle builtin is not
    // listed, although Shared refers to Root in it.
    EXPECT_THAT(manifest.GetAllDependencies("theme-b"), ElementsAre("common", "theme-a"));
    EXPECT_THAT(manifest.GetAllDependencies("common"), ElementsAre());
    EXPECT_FALSE(fs::exists(bundles() / "theme-old"));
}

TEST_F(BakerTest, NamesTheFileAndThePlaceOfEachMistake) {
    // Every text is written over the same file, so each bake must give exactly one error. The
    // "circle" case has a child of Bad extend Bad itself, and the "already" case defines Good in
    // common while builtin has it too.
    const std::pair<std::string_view, std::string_view> mistakes[] = {
        {"{\n\"type\": }", "line 2"},
        {R"({"type": "Template", "layer": "Wall", "layer": "Wall"})", "twice"},
        {R"({"type": "Tempest"})", "Tempest"},
        {R"({"position": [0, 0]})", "expected a \"type\""},
        {R"({"type": "Template", "children": {"Arm": {"posture": 1}}})", "Arm"},
        {R"({"type": "Template", "extends": "Nobody"})", "Nobody"},
        {R"({"type": "Template", "children": {"Again": {"extends": "Bad"}}})", "circle"},
        {R"({"type": "Template", "components": {"BakeTestLink": {"_to": "Nowhere"}}})", "Nowhere"},
        {R"({"Good": {"type": "Template"}})", "already"},
    };
    Write("builtin/Good.json", R"({"type": "Template"})");
    for (const auto& [text, complaint] : mistakes) {
        Write("common/Bad.json", text);
        EXPECT_THAT(Bake(), ElementsAre(testing::AllOf(HasSubstr("common/Bad.json"), HasSubstr(complaint)))) << text;
    }
}

TEST(BakeProgram, BakesTheSameBytesAgainAndWritesNothingAfterAMistake) {
    const fs::path built = Engine::Device::DataFolder("pelmo");
    const TempFolder folder;
    fs::copy(SourceDir() / "content", folder / "content", fs::copy_options::recursive);
    // RunProgram throws when the program fails, so a failed bake ends the test unless the throw is
    // expected.
    const auto bake = [&](const char* out) {
        Bake::RunProgram({built / "../../bin/pelmo-bake", "--content", folder / "content", "--out", folder / out,
                          "--cache", folder / "cache"});
    };

    // The build baked from another folder, with another cache.
    bake("first");
    EXPECT_EQ(HashFiles(folder / "first"), HashFiles(built));

    Engine::WriteFile(folder / "content/common/Notes.txt", "");
    EXPECT_THAT([&] { bake("second"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("common/Notes.txt")));
    // Not even the output folder may be there: the mistake must be found before anything is
    // written.
    EXPECT_FALSE(fs::exists(folder / "second"));
}

TEST(BakeCache, MakesAResultOnceForEachKeyAndAgainWhenItsFileIsDamaged) {
    const TempFolder folder;
    const Bake::Cache cache(folder.path());
    int made = 0;
    // Each real call returns the next number, so the result shows whether it was made now or came
    // from the cache.
    const auto make = [&] { return std::to_string(++made); };

    EXPECT_EQ(cache.Get({"ab", "c"}, make), "1");
    EXPECT_EQ(cache.Get({"ab", "c"}, make), "1");
    // Joined together, both keys read "abc". The cache must keep the borders between the parts
    // apart.
    EXPECT_EQ(cache.Get({"a", "bc"}, make), "2");
    // Cutting the last byte off every stored file must make the cache notice the damage and call
    // make again, rather than return the shortened text.
    for (const auto& file : fs::directory_iterator(folder.path())) fs::resize_file(file, file.file_size() - 1);
    EXPECT_EQ(cache.Get({"ab", "c"}, make), "3");
}

TEST(BakeProcess, PassesArgumentsUntouchedAndReportsFailures) {
    // A shell would expand the variable and the star and split at the semicolon, so getting the
    // text back unchanged shows that none takes part.
    EXPECT_EQ(Bake::RunProgram({"printf", "%s", "$HOME; *"}), "$HOME; *");
    // The second argument is fed to the program's standard input, which cat copies to its output.
    EXPECT_EQ(Bake::RunProgram({"cat"}, "fed"), "fed");
    EXPECT_THAT(
        [] {
            Bake::RunProgram({"cat", "no-such-file"});
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("no-such-file")));
    EXPECT_THROW(Bake::RunProgram({"no-such-program"}), std::runtime_error);
}

}

// Stands outside the unnamed namespace. The JSON of the tests above uses it by its registered name
// and sets its one field as "_to".
class BakeTestLink final : public Engine::Component {
    Engine::Handle<Engine::Template> _to;

    BOOST_DESCRIBE_CLASS(BakeTestLink, (Engine::Component), (), (), (_to))
};
ENGINE_REGISTER(BakeTestLink, "BakeTestLink");

}
