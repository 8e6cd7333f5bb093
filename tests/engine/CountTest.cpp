/*
 * Spawns templates with a negative and a huge count and expects both to be refused with an error
 * that names the field.
 */
#include <gmock/gmock.h>

#include "engine/data/Json.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using CountTest = EngineFixture;

TEST_F(CountTest, ATemplateThatAsksForAbsurdlyManyThingsIsRefusedBeforeAnyIsMade) {
    for (const char* count : {"-1", "2147483647"}) {
        // The format string doubles its braces to get literal ones in the JSON.
        EXPECT_THAT([&] { Spawn(fmt::format(R"({{"components": {{"ExitBubbles": {{"_count": {}}}}}}})", count)); },
                    testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("_count: expected a number from 0")));
    }
}

}
}
