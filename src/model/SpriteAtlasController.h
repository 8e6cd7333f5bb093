#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Singleton.h"

namespace Engine {
class SpriteAtlas;
}

namespace Pelmo::Model {

namespace Data {
class SpriteAtlasMap;
}

/// Answers the engine's late requests for sprite atlases from the open bundles. Requests made before the preload
/// bundles are open wait for them.
class SpriteAtlasController final : public Kavu::Singleton<SpriteAtlasController> {
public:
    using Callback = std::function<void(Engine::SpriteAtlas&)>;

    /// Starts listening.
    void Load();
    void ProcessCachedRequests();
    void HandleRequestAtlas(const std::string& atlasName, Callback callback);

private:
    struct SpriteSheetRequest {
        std::string tag;
        Callback callback;
    };

    void OnWake() override;
    void OnDisable() override;

    Engine::Handle<Data::SpriteAtlasMap> _map;
    bool _autoLoad = false;

    std::vector<SpriteSheetRequest> _atlasRequests;

    BOOST_DESCRIBE_CLASS(SpriteAtlasController, (Singleton<SpriteAtlasController>), (), (), (_map, _autoLoad))
};

}
