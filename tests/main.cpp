/*
 * Runs the CorkablePlayer role when its argument comes with one value; otherwise runs the tests
 * while a Sandbox lives.
 */
#include <gmock/gmock.h>

#include <string_view>

#include "support/CorkablePlayer.h"
#include "support/Sandbox.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == Pelmo::Tests::CorkablePlayer::kArgument)
        return Pelmo::Tests::CorkablePlayer::Run(argv[2]);
    const Pelmo::Tests::Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
