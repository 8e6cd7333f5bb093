#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshQueue.h"
#include "engine/scene/World.h"

namespace Engine {

class GpuDevice;
class Renderer;
class RenderTexture;

/// Draws each frame: one pass for each camera, then one for the overlays. The rest of the game uses it through
/// `Graphics` and `Screen`.
class RenderSystem final : public System {
public:
    static RenderSystem& Get() { return World::Get<RenderSystem>(); }
    RenderSystem();
    ~RenderSystem() override;

    void Run(Phase phase) override;

    void Add(Renderer& renderer) { _renderers.push_back(&renderer); }
    void Remove(Renderer& renderer) { std::erase(_renderers, &renderer); }
    void Add(Camera& camera);
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    /// In drawing order.
    std::span<Camera* const> cameras() const { return _cameras; }

    bool IsDrawing() const { return device && drawingEnabled; }
    void DrawInto(RenderTexture& target, const DrawList& list, const std::optional<Color>& clearColor);
    const DrawStatistics& statistics() const { return _statistics; }

    Int2 screenSize{540, 960};
    Int2 screenOrigin{0, 0};
    std::unique_ptr<GpuDevice> device;
    bool drawingEnabled = true;
    PropertyBlock globals;
    MeshQueue queue;

private:
    /// A renderer, or with none an entry of the queue.
    struct Item {
        int order = 0;
        float depth = 0.0f;
        std::size_t index = 0;
        Renderer* renderer = nullptr;
    };

    void DrawFrame();
    /// With no camera, the overlays.
    void DrawPass(const Camera* camera, const std::optional<Color>& clearColor);
    void Gather(const Camera* camera, const Rect& visible);

    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Item> _items;
    DrawList _list;
    DrawStatistics _statistics;
};

}
