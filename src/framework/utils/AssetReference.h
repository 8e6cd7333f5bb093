#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Pelmo {

/// Names an asset in a content bundle without loading it.
struct AssetReference {
    bool operator==(const AssetReference&) const = default;

    std::string contentBundle;
    std::string assetName;

    BOOST_DESCRIBE_CLASS(AssetReference, (), (contentBundle, assetName), (), ())
};

}
