#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/core/Handle.h"
#include "framework/view/ViewType.h"

namespace Engine {
class Template;
}

namespace Kavu::View {

/// Pairs a view class with its template, and counts the live views that were cloned from it.
struct ViewAsset {
    std::string viewTypeID;
    std::string resourcePath;  ///< The template's name.
    std::string assetID;
    int referenceCount = 0;
    Engine::Handle<Engine::Template> resource;

    ViewType viewType() const { return ViewType::Named(viewTypeID); }
    bool IsResourceLoaded() const { return resource && referenceCount > 0; }

    /// Adds a reference; null, with none added, when there is no such template.
    Engine::Template* Load();
    /// Drops one reference, or all of them when forced.
    void Unload(bool force);
};
BOOST_DESCRIBE_STRUCT(ViewAsset, (), (viewTypeID, resourcePath, assetID))

}
