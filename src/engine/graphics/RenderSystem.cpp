/*
 * Draws a frame as one pass for each camera, in order of depth, and a last one without a camera
 * for the overlays. Each pass gathers what it can see into `_items`, sorts them, lets them fill
 * the shared draw list and sends that to the device. Meshes queued for the frame are drawn among
 * the renderers and dropped afterwards.
 */
#include "engine/graphics/RenderSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/graphics/GpuDevice.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

namespace {

constexpr PropertyId kPropertyTime("_Time");
/// The clocks of shaders start over after this many seconds, before a float gets too coarse for smooth motion.
constexpr double kShaderTimePeriod = 3600.0;
constexpr Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);

/// A NaN would leave the sort without an order.
float Sortable(float depth) {
    return std::isnan(depth) ? 0.0f : depth;
}

}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Camera& camera) {
    // Cameras of equal depth keep the order in which they were added.
    _cameras.insert(std::ranges::upper_bound(_cameras, camera.depth(), {}, &Camera::depth), &camera);
}

void RenderSystem::Run(Phase phase) {
    if (phase != Phase::Draw) return;
    if (IsDrawing()) DrawFrame();
    // Also runs when nothing is drawn, or the requests would pile up from frame to frame.
    queue.Clear();
}

void RenderSystem::DrawInto(RenderTexture& target, const DrawList& list, const std::optional<Color>& clearColor) {
    if (IsDrawing()) device->Draw(list, &target, clearColor, globals);
}

void RenderSystem::DrawFrame() {
    globals.SetVector(kPropertyTime, {Repeat(Time::time(), kShaderTimePeriod),
                                      Repeat(Time::unscaledTime(), kShaderTimePeriod), 0.0f, 0.0f});
    // The first pass always clears, so that nothing of the last frame stays.
    std::optional<Color> clearColor = kBlack;
    for (const Camera* camera : _cameras) {
        // A first camera that does not clear still gets black; later ones then draw over what is
        // there. Without cameras the overlay pass clears.
        DrawPass(camera, camera->clears() ? camera->backgroundColor() : clearColor);
        clearColor.reset();
    }
    DrawPass(nullptr, clearColor);
    _statistics = device->TakeStatistics();
    device->EndFrame();
}

void RenderSystem::DrawPass(const Camera* camera, const std::optional<Color>& clearColor) {
    const View view = camera ? camera->view() : View::OfPixels(Vec2(screenSize));
    Gather(camera, view.bounds.Expanded(view.pixelSize));
    // Lower orders come first, then greater depths: 5 is drawn before 2, as -5 sorts before -2. On
    // a tie, renderers precede queued meshes, and the index settles the rest, since this sort does
    // not keep equal items in order.
    std::ranges::sort(_items, {},
                      [](const Item& item) { return std::tuple(item.order, -item.depth, !item.renderer, item.index); });

    _list.Begin(view);
    for (const Item& item : _items) {
        // A clip set by one item must not reach the next.
        _list.setClip(std::nullopt);
        Guarded(item.renderer, [&] { item.renderer ? item.renderer->Submit(_list) : queue.Submit(item.index, _list); });
    }
    device->Draw(_list, nullptr, clearColor, globals);
}

void RenderSystem::Gather(const Camera* camera, const Rect& visible) {
    _items.clear();
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        Renderer& renderer = *_renderers[i];
        const bool belongs = renderer.IsOverlay() ? !camera : camera && camera->Sees(renderer.object().layer());
        if (!belongs) continue;
        const std::optional<Rect> bounds = renderer.WorldBounds();
        // A renderer that gives no bounds is never culled.
        if (!bounds || bounds->Overlaps(visible))
            _items.push_back({renderer.sortingOrder(), Sortable(renderer.Depth()), i, &renderer});
    }
    // Overlay passes have no camera and skip the queue. Queued meshes sort as order 0.
    for (std::size_t i = 0; camera && i < queue.size(); ++i) {
        if (queue.IsSeen(i, *camera, visible)) _items.push_back({0, Sortable(queue.DepthOf(i)), i});
    }
}

}
