#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/audio/MixGraph.h"

namespace Engine {

/// A mixer as content describes it.
struct MixerLayout {
    /// A group names the parameters that steer it; several groups may share one. Their effect comes on top of the
    /// snapshots', and a parameter that is not set has none.
    struct Group {
        std::string name;
        std::string parent;  ///< An earlier group; empty for the first, which is the output.
        std::string volume;  ///< Parameter, in decibels.
        std::string pitch;   ///< Parameter, a factor.
        std::string cutoff;  ///< Parameter, in Hz.

        BOOST_DESCRIBE_CLASS(Group, (), (name, parent, volume, pitch, cutoff), (), ())
    };

    struct Setting {
        std::string group;
        float volume = 0;  ///< Decibels.
        float cutoff = MixGraph::kOpenCutoff;

        BOOST_DESCRIBE_CLASS(Setting, (), (group, volume, cutoff), (), ())
    };

    /// Leaves the groups that it does not name at full volume and unfiltered.
    struct Snapshot {
        std::string name;
        std::vector<Setting> settings;

        BOOST_DESCRIBE_CLASS(Snapshot, (), (name, settings), (), ())
    };

    std::vector<Group> groups;
    std::vector<Snapshot> snapshots;  ///< None holds until one is asked for.

    BOOST_DESCRIBE_CLASS(MixerLayout, (), (groups, snapshots), (), ())
};

}
