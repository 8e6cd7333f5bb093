#pragma once

#include <boost/describe.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Reader;
}

namespace Bake {

class Baker;

/// How the levels of one theme are dressed, as a `.scenery.json` file says it. Each `Vec2` is a least and a most, in
/// world units; docs/content/themes.md describes the fields.
struct DecorationSet {
    /// A silhouette that follows each wall, further back.
    struct Bank {
        std::string group;
        Engine::Vec2 inset{0.0f, 1.0f};
        float wavelength = 5.0f;
        float lumps = 0.0f;
        float facets = 0.0f;
        Engine::Vec2 ledgeGap{8.0f, 14.0f};
        Engine::Vec2 ledgeReach{0.0f};

        BOOST_DESCRIBE_CLASS(Bank, (), (group, inset, wavelength, lumps, facets, ledgeGap, ledgeReach), (), ())
    };

    /// Boulders afloat behind the banks.
    struct Rocks {
        Engine::Vec2 gap{3.0f, 5.0f};
        Engine::Vec2 radius{0.0f};
        float stretch = 1.0f;
        int corners = 40;

        BOOST_DESCRIBE_CLASS(Rocks, (), (gap, radius, stretch, corners), (), ())
    };

    /// Patches of an element that takes a line.
    struct Growth {
        std::string kind;
        std::string on;
        bool hanging = false;
        Engine::Vec2 length{1.0f, 2.0f};
        Engine::Vec2 gap{1.0f, 2.0f};
        float chance = 1.0f;
        float sink = 0.08f;
        Engine::Vec2 lean{0.0f};
        std::map<std::string, std::string> fields;

        BOOST_DESCRIBE_CLASS(Growth, (), (kind, on, hanging, length, gap, chance, sink, lean, fields), (), ())
    };

    /// Things that stand alone.
    struct Prop {
        std::string kind;
        std::string on;
        Engine::Vec2 gap{8.0f, 16.0f};
        float chance = 1.0f;
        float sink = 0.08f;
        Engine::Vec2 lean{0.0f};
        Engine::Vec2 size{1.0f};
        Engine::Vec2 drop{0.0f};
        float sag = 0.0f;
        bool mirrored = false;
        int type = 0;
        std::map<std::string, std::string> fields;

        BOOST_DESCRIBE_CLASS(Prop, (), (kind, on, gap, chance, sink, lean, size, drop, sag, mirrored, type, fields), (),
                             ())
    };

    /// What a growth or a prop can be on, besides the banks.
    static constexpr std::string_view kWalls = "Walls";
    static constexpr std::string_view kRocks = "BackgroundRocks";
    /// Growth only: across the rock that a tunnel leaves on either side of its way.
    static constexpr std::string_view kTunnels = "Tunnels";

    /// Every set of the content, by name. Throws for a mistake in one.
    static std::map<std::string, DecorationSet> ReadAll(Baker& baker);
    void OnLoaded(const Engine::Reader& reader) const;

    std::vector<Bank> banks;  ///< From near to far.
    Engine::Vec2 channel{0.0f};
    Rocks rocks;
    std::vector<Growth> growth;
    std::vector<Prop> props;

    BOOST_DESCRIBE_CLASS(DecorationSet, (), (banks, channel, rocks, growth, props), (), ())
};

}
