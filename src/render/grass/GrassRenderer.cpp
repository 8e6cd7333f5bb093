/*
 * Sorts blades into layers, feeds those layers the creature's movement and draws what the camera
 * sees. `Init` must run before blades are added, since it makes the layers. `OnUpdate` starts the
 * layers' jobs, and `OnLateUpdate` waits for them before it draws. Drawing culls each layer into
 * shared lists, which are refilled for the next layer.
 */
#include "render/grass/GrassRenderer.h"

#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "framework/geometry/UtilsMesh.h"
#include "game/GameEngine.h"
#include "game/level/IThemeProvider.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"
#include "render/RenderOrder.h"
#include "render/layers/RenderLayers.h"
#include "render/layers/ThemeGroupLayers.h"

namespace Pelmo::Game {

using namespace Engine;
using Level::ThemeGroup;

ENGINE_REGISTER(GrassRenderer, "GrassRenderer");

namespace {

constexpr PropertyId kPropertyData("_Data");
constexpr PropertyId kPropertyTextureOffset("_TextureOffset");
constexpr PropertyId kPropertySegments("_Segments");
// Longer frames count as this much, which keeps the blending weights in the blade motion small;
// after a hitch the grass lags a little instead of jumping.
constexpr float kLongestStep = 1.0f / 60.0f;
constexpr Rect kBladeBounds{-0.5f, -2.0f, 1.0f, 4.0f};

}

int GrassRenderer::executionOrder() const {
    return kRenderExecutionOrder;
}

void GrassRenderer::OnEnable() {
    // The creature's leap to its restart point must not push anything.
    if (_engine) _engine->EventRetry.Add(this, [this](auto&&...) { _lastTargetPosition = TargetPosition(); });
}

void GrassRenderer::OnDisable() {
    // The callback holds `this`, so it must not outlive the enabled state.
    if (_engine) _engine->EventRetry.Remove(this);
}

// Group ids start over here, so ids handed out before must not be used again.
void GrassRenderer::Init(const Level::IThemeProvider& themeProvider) {
    _themePositions = themeProvider.GetAllThemePositions();
    _groupID = 0;
    // Layers beyond the new count are destroyed, and their destructor waits for their jobs. Extra
    // entries start as null and are created below.
    _layers.resize(_themePositions.size() * _layerData.size());
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const std::size_t slot = i % _layerData.size();
        const Level::LevelTheme* theme = themeProvider.GetThemeAtY(_themePositions[i / _layerData.size()]);
        const float row = theme ? theme->GetTextureV(_layerData[slot].themeColor) : 0.0f;
        // A layer that is still there keeps its render layer and sway, because both depend on the
        // slot alone and the same index means the same slot.
        if (_layers[i]) {
            _layers[i]->Reset(row);
        } else {
            _layers[i] = std::make_unique<GrassRendererLayer>(kLayerCapacity, GetRenderLayer(static_cast<int>(slot)),
                                                              row, _layerData[slot].movementScale);
        }
    }
    const int segments = std::max<int>(_segments, 1);
    // One mesh serves all blades. Their width and height travel as instance data, since the
    // matrices hold just the turn, the mirroring and the place.
    UtilsMesh::CreateLineMesh(_mesh, segments, 1.0f, 1.0f);
    _mesh.setBounds(kBladeBounds);
    // The shader folds the rows of a gently bent blade onto fewer of them, so it must know how many there are.
    _materialProperties.SetFloat(kPropertySegments, static_cast<float>(segments));
}

// Searches from the last band down for the first that starts at or below `y`. With bands at 0, 10
// and 20 and two slots, a blade at 12 in the second slot gets 1 * 2 + 1 = 3. Below the first of
// several bands the result is negative, which `Add` ignores; with a single band the height does
// not matter.
int GrassRenderer::GetLayer(ThemeGroup group, float y) const {
    int band = static_cast<int>(_themePositions.size()) - 1;
    if (band < 1) {
        band = 0;
    } else {
        while (band >= 0 && _themePositions[static_cast<std::size_t>(band)] > y) --band;
    }
    const auto slot = std::ranges::find(_layerData, group, &GrassRendererLayerData::themeColor);
    return static_cast<int>(band * std::ssize(_layerData) + (slot == _layerData.end() ? 0 : slot - _layerData.begin()));
}

int GrassRenderer::GetRenderLayer(int slot) const {
    if (slot < 0 || slot >= std::ssize(_layerData)) return 0;
    return ThemeGroupLayers::instance()->GetLayerForGroup(GetThemeGroup(slot));
}

ThemeGroup GrassRenderer::GetThemeGroup(int slot) const {
    return slot < 0 || slot >= std::ssize(_layerData) ? ThemeGroup{}
                                                      : _layerData[static_cast<std::size_t>(slot)].themeColor;
}

void GrassRenderer::Add(int groupID, int layer, GrassData data) {
    if (layer < 0 || layer >= layerCount()) return;
    data.group = groupID;
    _layers[static_cast<std::size_t>(layer)]->Add(data);
}

// A group's blades may be spread over several bands and slots, so each layer is asked.
void GrassRenderer::RemoveAll(int groupID) {
    for (const auto& layer : _layers) layer->RemoveAll(groupID);
}

void GrassRenderer::SetWindActiveForGroup(int groupID, bool active) {
    for (const auto& layer : _layers) layer->SetWindActiveForGroup(groupID, active);
}

// Without a player the position stays put at the origin, so no movement and hence no push comes
// from it.
Vec2 GrassRenderer::TargetPosition() const {
    return _player ? _player->transform().position2D() : Vec2(0.0f);
}

void GrassRenderer::ForceUpdate() {
    OnUpdate();
    OnLateUpdate();
}

void GrassRenderer::OnUpdate() {
    const Vec2 target = TargetPosition();
    const Texture* strip = _material ? _material->mainTexture() : nullptr;
    // The direction is the distance covered since the last update, not a unit vector, so a faster
    // creature pushes harder. A dead one gives zero and pushes nothing. A picture of 128 texels in
    // a strip 512 wide gives a scale of 0.25.
    const GrassFrame frame{
        .targetPosition = target,
        .targetDirection = _player && _player->IsDead() ? Vec2(0.0f) : target - _lastTargetPosition,
        .targetRadius = _playerRadius,
        .spriteScaleX = strip ? _spriteWidth / static_cast<float>(strip->width()) : 1.0f,
        .deltaTime = std::min(Time::deltaTime(), kLongestStep),
        .time = Time::time(),
    };
    for (const auto& layer : _layers) layer->BeginUpdate(frame);
    // Must come after the frame is built, or the direction would be zero at each update.
    _lastTargetPosition = target;
}

void GrassRenderer::OnLateUpdate() {
    // The poses must be finished before `Render` reads them. The rebuild jobs that this starts may
    // still run while drawing, as they leave the drawn lists alone.
    for (const auto& layer : _layers) layer->EndUpdate();
    if (_camera) Render(*_camera);
}

void GrassRenderer::Render(const Camera& camera) {
    if (!_material || !camera.Sees(object().layer()) || !Graphics::IsDrawing()) return;
    const Rect view = camera.view().bounds;
    for (const auto& layer : _layers) {
        GatherVisible(*layer, view);
        _materialProperties.SetVectorArray(kPropertyData, _visibleData);
        _materialProperties.SetVectorArray(kPropertyTextureOffset, _visibleTextureOffsets);
        Graphics::DrawMeshInstanced(_mesh, _visibleMatrices, RenderLayers::GetDepth(layer->renderLayer()), *_material,
                                    object().layer(), &_materialProperties, &camera);
    }
}

// The three lists are filled in step: the same index means the same blade in each. The layer's
// fourth packed value is not passed on, as the palette row takes its place.
void GrassRenderer::GatherVisible(const GrassRendererLayer& layer, const Rect& view) {
    _visibleMatrices.clear();
    _visibleData.clear();
    _visibleTextureOffsets.clear();
    for (std::size_t i = 0; i < layer.matrices().size(); ++i) {
        const Vec4& data = layer.packedData()[i];
        // The origin is the foot, so the view grows by the height plus half the width, whichever
        // way the blade leans. A blade 1 high and 0.4 wide is kept up to 1.2 outside.
        const float reach = data.z + 0.5f * data.y;
        if (!view.Expanded(reach).Contains(layer.matrices()[i].origin)) continue;
        _visibleMatrices.push_back(layer.matrices()[i]);
        // Each blade carries its palette row, so that the layers between which nothing is drawn share a call.
        _visibleData.emplace_back(data.x, data.y, data.z, layer.color());
        _visibleTextureOffsets.push_back(layer.textureOffsets()[i]);
    }
}

}
