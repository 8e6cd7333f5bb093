/*
 * Connects the engine's atlas requests to the content bundles. A request that arrives before the
 * assets are loaded is put in a queue, and ProcessCachedRequests later sends the queue through the
 * same handler.
 */
#include "model/SpriteAtlasController.h"

#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "model/AssetController.h"
#include "model/data/AssetMap.h"

namespace Pelmo::Model {

using Engine::SpriteAtlas;

ENGINE_REGISTER(SpriteAtlasController, "Pelmo.Model.SpriteAtlasController");

void SpriteAtlasController::OnWake() {
    Singleton::OnWake();
    if (_autoLoad) Load();
}

void SpriteAtlasController::OnDisable() {
    SpriteAtlas::EventRequested().Remove(this);
}

void SpriteAtlasController::Load() {
    // Removing first keeps a single subscription when Load runs twice, for example from OnWake and
    // again by hand.
    SpriteAtlas::EventRequested().Remove(this);
    SpriteAtlas::EventRequested().Add(this, &SpriteAtlasController::HandleRequestAtlas);
}

void SpriteAtlasController::ProcessCachedRequests() {
    // The queue is emptied before the loop, so a request that has to wait again joins a fresh list
    // and not the one being walked.
    for (auto& [tag, callback] : std::exchange(_atlasRequests, {})) HandleRequestAtlas(tag, std::move(callback));
}

void SpriteAtlasController::HandleRequestAtlas(const std::string& atlasName, Callback callback) {
    const AssetController& assets = *AssetController::instance();
    if (!assets.IsLoaded()) return _atlasRequests.push_back({atlasName, std::move(callback)});

    const std::string* bundle = _map ? _map->GetContentBundleForAtlas(atlasName) : nullptr;
    // On this failure and the next the error is logged and the callback is not called.
    if (!bundle) return Engine::Log::Error("No data for atlas: {}", atlasName);
    const std::string fileName = assets.GetContentBundleName(*bundle);
    auto* atlas = assets.LoadAsset<SpriteAtlas>(atlasName, fileName);
    if (!atlas) return Engine::Log::Error("Failed to load atlas: {} {}", atlasName, fileName);
    callback(*atlas);
}

}
