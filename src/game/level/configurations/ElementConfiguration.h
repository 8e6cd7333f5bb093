#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "framework/utils/AssetReference.h"

namespace Pelmo::Game::Configurations {

/// A kind of element, as levels name it: the template that is pooled for it and, in subclasses, the tuning that all
/// its placements share.
class ElementConfiguration : public Engine::Asset {
public:
    const AssetReference& templateReference() const { return _templateReference; }
    /// Further templates that the element takes from the pools.
    const std::vector<AssetReference>& otherTemplates() const { return _otherTemplates; }

    /// Throws when the values make no sense. The baker asks every configuration.
    virtual void Check() const {}

private:
    AssetReference _templateReference;
    std::vector<AssetReference> _otherTemplates;

    BOOST_DESCRIBE_CLASS(ElementConfiguration, (Engine::Asset), (), (), (_templateReference, _otherTemplates))
};

}
