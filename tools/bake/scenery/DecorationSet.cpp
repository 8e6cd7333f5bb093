/*
 * Reads the scenery files into sets by name and refuses values that cannot be used. ReadAll also
 * runs as a Convert step with its result dropped. OnLoaded checks steps, corners and wavelengths,
 * and that whatever a growth or prop stands on exists, reporting through the reader of the entry
 * at fault.
 */
#include "bake/scenery/DecorationSet.h"

#include "bake/Baker.h"
#include "engine/data/Codec.h"

namespace Bake {

using namespace Engine;

namespace {

constexpr float kShortestStep = 0.1f;
constexpr int kMostCorners = 200;

/// So that the files are checked, and count as used, even with no level to dress.
const Step kStep("scenery", Stage::Convert, [](Baker& baker) { DecorationSet::ReadAll(baker); });

void ExpectStep(Vec2 range, const Reader& owner, std::string_view key) {
    // Equal ends are allowed: 0.1 to 0.1 passes, while 2 to 1 fails.
    if (range.x >= kShortestStep && range.y >= range.x) return;
    owner.Fail(fmt::format("{}: expected a least and a most, from {} up", key, kShortestStep));
}

}

std::map<std::string, DecorationSet> DecorationSet::ReadAll(Baker& baker) {
    std::map<std::string, DecorationSet> sets;
    for (const SourceFile* file : baker.Claim(".scenery.json")) {
        ReadContext context{file->path};
        // Sets are keyed by file name, so a second file of the same name would replace the first.
        sets[file->name] = Reader(file->ReadJson(), context).As<DecorationSet>();
    }
    return sets;
}

void DecorationSet::OnLoaded(const Reader& reader) const {
    ExpectStep(rocks.gap, reader, "rocks.gap");
    if (rocks.corners < 3 || rocks.corners > kMostCorners)
        reader.Fail(fmt::format("rocks.corners: expected 3 to {}", kMostCorners));
    for (std::size_t i = 0; i < banks.size(); ++i) {
        // The same index leads back to the entry in the source, so the error names that bank. With
        // no banks the key is never looked up, and may be absent.
        const Reader place = reader.Get("banks")[i];
        ExpectStep(banks[i].ledgeGap, place, "ledgeGap");
        if (!(banks[i].wavelength > 0.0f)) place.Fail("wavelength: expected a number above zero");
    }
    // Bank groups are matched exactly, against this set's own banks. The flag `growth` hides the
    // member of that name inside the lambda; it admits tunnels as ground and adds them to the
    // message.
    const auto expectGround = [this](const std::string& on, const Reader& place, bool growth) {
        if (on == kWalls || on == kRocks || std::ranges::find(banks, on, &Bank::group) != banks.end()) return;
        if (growth && on == kTunnels) return;
        place.Fail(fmt::format("on: expected \"{}\", \"{}\"{} or the group of a bank", kWalls, kRocks,
                               growth ? fmt::format(", \"{}\"", kTunnels) : ""));
    };
    for (std::size_t i = 0; i < growth.size(); ++i) {
        const Reader place = reader.Get("growth")[i];
        ExpectStep(growth[i].length, place, "length");
        ExpectStep(growth[i].gap, place, "gap");
        expectGround(growth[i].on, place, true);
    }
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Reader place = reader.Get("props")[i];
        ExpectStep(props[i].gap, place, "gap");
        ExpectStep(props[i].size, place, "size");
        expectGround(props[i].on, place, false);
    }
}

}
