/*
 * Reads JSON into C++ values by the member names given to Boost.Describe, writes a record back,
 * and checks the result or the complaint. Row is used on its own and nested in a component; Wired,
 * Link and Tuning hold handles, which the JSON gives as object paths or asset names. Spawn takes a
 * whole object as text, so one string exercises parsing, field lookup and the resolving of
 * handles.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/Ease.h"
#include "engine/data/Register.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;

// A key missing from the JSON leaves the value set here, and writing follows the order of the
// description below.
struct Row {
    std::string name;
    float amount = 1.0f;
    Ease ease = Ease::Linear;
    std::vector<std::int64_t> stamps;
};
BOOST_DESCRIBE_STRUCT(Row, (), (name, amount, ease, stamps))

struct Link {
    Handle<Transform> target;
};
BOOST_DESCRIBE_STRUCT(Link, (), (target))

struct Tuning final : Asset {
    Handle<Tuning> next;
    Color tint{1.0f};
    BOOST_DESCRIBE_CLASS(Tuning, (Asset), (next, tint), (), ())
};
ENGINE_REGISTER(Tuning, "TestTuning");

struct Wired final : Component {
    Handle<Wired> peer;
    std::vector<Link> links;
    Handle<Tuning> tuning;
    Row row;
    std::vector<Vec2> outline;
    BOOST_DESCRIBE_CLASS(Wired, (Component), (peer, links, tuning, row, outline), (), ())
};
ENGINE_REGISTER(Wired, "TestWired");

using StoredFieldsTest = EngineFixture;

TEST_F(StoredFieldsTest, ARecordKeepsItsKeyOrderAndToleratesNewerKeys) {
    // The stamp is above 2^53, where a double would round it, so it has to stay an integer both
    // ways. An ease is written as its number, though the next check reads it by name.
    const std::string text = R"({"name":"a\"ü","amount":0.1,"ease":2,"stamps":[1798291905314148328]})";
    EXPECT_EQ(ToJson(FromJson<Row>(text)), text);
    EXPECT_EQ(ToJson(FromJson<Row>(R"({"later": 1, "ease": "InSine"})")),
              R"({"name":"","amount":1.0,"ease":1,"stamps":[]})");
}

TEST_F(StoredFieldsTest, AClonesReferencesPointIntoTheCloneAndAtSharedAssets) {
    // Soft names itself as its next, so an asset's reference to itself has to resolve.
    assets.Add("TestTuning", "Soft", R"({"next": "Soft", "tint": "#ff000080"})");
    SceneObject& first = Spawn(R"({
        "components": {"TestWired": {"peer": "Eye:TestWired#2", "links": [{"target": "Eye"}], "tuning": "Soft"}},
        "children": {"Eye": {"components": {"TestWired": {}, "TestWired#2": {"peer": "..", "row": {"amount": 4}}}}}})");
    // Paths start at the object that holds them: Eye is a child, .. the parent, and #2 picks the
    // second component of that type. In the clone the peer's peer must be the clone, not first.
    auto& wired = Instantiate(first).RequireComponent<Wired>();
    EXPECT_EQ(wired.links.at(0).target.get(), wired.transform().Find("Eye"));
    EXPECT_EQ(wired.peer->peer.get(), &wired);
    EXPECT_EQ(*static_cast<float*>(Types::Of(wired).FindField(*wired.peer, "row.amount").address), 4.0f);
    EXPECT_EQ(wired.tuning->next.get(), assets.Find<Tuning>("Soft"));
    EXPECT_EQ(wired.tuning->tint, Color(1, 0, 0, 128 / 255.0f));
}

TEST_F(StoredFieldsTest, ADocumentReadsAsTheStandardSpellsIt) {
    // A surrogate pair is one character. 2^64 - 1 still fits an unsigned integer and one more
    // becomes a double. Of two equal keys the later value wins but the earlier place is kept.
    const std::pair<std::string, Json> cases[] = {
        {R"("a\u00e9\ud83d\ude00\n\/")", "a\u00e9\U0001F600\n/"},
        {"\xEF\xBB\xBF// a comment\n[0, -2, 18446744073709551615, 18446744073709551616, 1.5e3, /* and */ -0.25E-1]",
         Json::array({0u, -2, 18446744073709551615u, 18446744073709551616.0, 1500.0, -0.025})},
        {R"({"b": {}, "a": 1, "b": [true, null]})", Json::parse(R"({"b": [true, null], "a": 1})")},
    };
    for (const auto& [text, expected] : cases) {
        const Json read = *ParseJson(text, "case");
        EXPECT_EQ(read, expected) << text;
        // Equality alone counts 1 and 1.0 as the same, so the written text is compared as well.
        EXPECT_EQ(read.dump(), expected.dump()) << "the same kinds of number, and keys in the same order";
    }
}

TEST_F(StoredFieldsTest, AMistakeIsReportedWithItsFileAndPlace) {
    const auto wired = [](std::string fields) { return R"({"components": {"TestWired": )" + fields + "}}"; };
    // Columns count from 1: in the third case the bad byte follows ten characters and is column
    // 11. 1e99 fits a double but not a float, so it is refused at the field, whereas 1e999 is
    // already too large for the parser.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"layer\": }", "line 2"},
        {std::string(5000, '['), "nested too deeply"},
        {"{\"name\": \"\xC3(\"}", "line 1, column 11: a text that is not UTF-8"},
        {"{\"layer\": [1e999]}", "line 1, column 12: the number 1e999 is too large"},
        {"{/* open", "never closed"},
        {R"({"components": {"Nothing": {}}})", "components.Nothing: unknown component type"},
        {R"({"children": {"A": {"postion": [0, 0]}}})", "children.A.postion: unknown key"},
        {wired(R"({"pear": "."})"), "TestWired: unknown field \"pear\"; expected one of: _enabled, peer"},
        {wired(R"({"row": {"stamps": [1, 2.5]}})"), "row.stamps[1]: expected a whole number, found 2.5"},
        {wired(R"({"row": {"stamps": [18446744073709551615]}})"), "row.stamps[0]: expected a whole number"},
        {wired(R"({"row": {"amount": 1e99}})"), "row.amount: expected a smaller number"},
        {wired(R"({"outline": [[0, 1], [2, "x"]]})"), "outline[1][1]: expected a number, found \"x\""},
        {wired(R"({"outline": [[0, 1], [2]]})"), "outline[1]: expected 2 numbers"},
        {wired(R"({"outline": [[0, 1e99]]})"), "outline[0][1]: expected a smaller number"},
        {wired(R"({"row": {"ease": 99}})"), "row.ease: unknown value"},
        {wired(R"({"peer": "Eye"})"), "peer: there is no object at \"Eye\""},
        {wired(R"({"tuning": "Hard"})"), "there is no TestTuning named \"Hard\""},
    };
    for (const auto& mistake : cases) {
        const auto& [json, complaint] = mistake;
        EXPECT_THAT([&] { Spawn(mistake.first); },
                    testing::ThrowsMessage<DataError>(
                        AllOf(testing::ContainsRegex("^Spawned[0-9]+.json: "), testing::HasSubstr(complaint))));
    }
}

}
}
