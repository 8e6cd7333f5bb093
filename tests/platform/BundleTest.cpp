/*
 * Writes small archives into a temporary folder and opens them as bundles, checking how long a
 * bundle and its assets live, how damage is reported and which names are accepted. A request
 * finishes either when a frame runs or at once when its result is taken.
 */
#include <gmock/gmock.h>

#include "engine/data/Bundle.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using testing::HasSubstr;

class BundleTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the archive declared below is already
    // complete.
    BundleTest() { WriteFile(folder / "good", archive); }

    const std::string archive =
        Zip({{Bundle::AssetEntry("Template", "Leaf"), "{}"}, {Bundle::FileEntry("a"), "bytes"}});
    TempFolder folder;
    World world;
};

TEST_F(BundleTest, OpensInOneFrameAndClosesWithItsLastHolder) {
    BundleRequest request(folder.path(), "good");
    EXPECT_FALSE(request.IsDone());
    world.RunFrame(0.0);
    ASSERT_TRUE(request.IsDone());
    std::shared_ptr<Bundle> first = request.Take();
    // Opening the same name again joins the bundle already open: the handle to Leaf survives the
    // first reset and turns false, rather than dangling, at the second.
    std::shared_ptr<Bundle> second = Bundle::Open(folder.path(), "good");
    EXPECT_EQ(first->ReadFile("a"), "bytes");
    EXPECT_THROW(first->ReadFile("b"), DataError);
    EXPECT_THROW(first->ShareFile("b"), DataError);
    // Shared in place, so it keeps the bundle's bytes once the bundle has closed.
    const SharedBytes shared = first->ShareFile("a");

    const Handle<Template> leaf = Assets::Find<Template>("Leaf");
    first.reset();
    EXPECT_TRUE(leaf);
    second.reset();
    EXPECT_FALSE(leaf);
    EXPECT_FALSE(Assets::Find<Template>("Leaf"));
    EXPECT_EQ(*shared, "bytes");
}

TEST_F(BundleTest, DamageIsAnErrorThatNamesTheFileAndThePlace) {
    std::string flipped = archive;
    // One changed byte in stored content, with the recorded checksum left as it was.
    flipped[flipped.find("bytes")] = 'B';
    // Deflated, as the listed method says; bundles only store.
    std::string compressed = archive;
    // Finds the last record of the zip's central directory; its compression method lies 10 bytes
    // in, and 8 means deflate.
    const std::size_t listed = compressed.rfind("PK\x01\x02");
    compressed[listed + 10] = 8;
    const struct {
        std::string bytes;
        std::string place;
    } cases[] = {
        {flipped, Bundle::FileEntry("a")},
        {archive.substr(0, archive.size() / 2), "cut short"},
        {archive.substr(0, archive.size() - 1), "cut short"},
        {"", "empty"},
        {compressed, "compressed"},
        {Zip({{Bundle::AssetEntry("Teapot", "Leaf"), "{}"}}), "Teapot"},
    };
    for (const auto& [bytes, place] : cases) {
        WriteFile(folder / "broken", bytes);
        BundleRequest request(folder.path(), "broken");
        EXPECT_FALSE(request.Take());
        EXPECT_THAT(request.error(), HasSubstr("broken"));
        EXPECT_THAT(request.error(), HasSubstr(place));
    }
}

TEST_F(BundleTest, NamesCannotLeaveTheFolder) {
    std::filesystem::create_directory(folder / "inner");
    EXPECT_EQ(RequestText(folder.path(), "good").Take(), archive);
    // The first two names lead to a file that exists, as an absolute path replaces the folder it
    // is joined to; the empty one leads to the folder itself.
    for (const std::string& name : {std::string("../good"), (folder / "good").string(), std::string()}) {
        EXPECT_FALSE(RequestText(folder / "inner", name).Take()) << name;
        EXPECT_FALSE(BundleRequest(folder / "inner", name).Take()) << name;
        EXPECT_THROW(Bundle::Open(folder / "inner", name), Error) << name;
    }
}

}
}
