#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/core/Handle.h"

namespace Engine {

class Reader;

/// Shared data with a name: a sprite, a clip, a theme, a template. One that comes from content belongs to its
/// `AssetSource` and goes when that is closed; one made at run time belongs to whoever made it.
/// Content is read into the described fields. A class may define a public `void OnLoaded(const Reader&)` to check them
/// and derive the rest, and finds its binary files through `reader.context().source`.
class Asset : public Object {
public:
    const std::string& name() const { return _assetName; }
    void setName(std::string name) { _assetName = std::move(name); }

private:
    std::string _assetName;
};

}
