#pragma once

#include <span>
#include <vector>

#include "engine/core/Jobs.h"
#include "render/grass/GrassMotion.h"

namespace Pelmo::Game {

/// The blades of one colour group in one theme band, and the jobs that move them.
///
/// `BeginUpdate` starts the jobs that pose the blades and `EndUpdate` waits for them. Additions, removals and wind are
/// only noted meanwhile; `EndUpdate` hands them to a job that runs until the next `BeginUpdate` and touches none of
/// what is drawn.
class GrassRendererLayer {
public:
    /// More groups than this in strong wind at once sway as if it were calm.
    static constexpr std::size_t kMaxWindGroups = 20;

    GrassRendererLayer(std::size_t capacity, int renderLayer, float color, Engine::Vec2 movementScale);
    ~GrassRendererLayer();
    GrassRendererLayer(const GrassRendererLayer&) = delete;
    GrassRendererLayer& operator=(const GrassRendererLayer&) = delete;

    /// Drawn from the frame after the next `EndUpdate`. What does not fit is dropped.
    void Add(const GrassData& blade);
    /// Also those of its blades that are still waiting.
    void RemoveAll(int groupID);
    void SetWindActiveForGroup(int groupID, bool active);
    /// Empties it and gives it another palette row.
    void Reset(float color);

    void BeginUpdate(const GrassFrame& frame);
    void EndUpdate();

    int renderLayer() const { return _renderLayer; }
    float color() const { return _color; }
    int grassCount() const { return static_cast<int>(_matrices.size()); }
    /// One entry for each blade. Not to be read between `BeginUpdate` and `EndUpdate`.
    std::span<const Engine::Affine> matrices() const { return _matrices; }
    /// The mirrored bend, the width, the height and 1 less the height.
    std::span<const Engine::Vec4> packedData() const { return _packedData; }
    /// The offset and the scale of the texture coordinates.
    std::span<const Engine::Vec4> textureOffsets() const { return _textureOffsets; }

private:
    struct Changes {
        std::vector<GrassData> toAdd;
        std::vector<int> toRemove;  ///< Groups. Removed first, so a group can be replaced within a frame.
    };

    void Rebuild();
    void ApplyWind(std::size_t index);
    void WriteRenderData(std::size_t index);
    void Update(std::size_t index);
    template <void (GrassRendererLayer::*Work)(std::size_t)>
    Engine::JobHandle ScheduleForEachBlade(Engine::JobHandle after);

    std::size_t _capacity;
    int _renderLayer;
    float _color;
    Engine::Vec2 _movementScale;

    // The main thread's alone.
    Changes _queued;
    std::vector<int> _windIds;
    bool _windChanged = false;
    bool _isDirty = false;  ///< The blades were rebuilt, and what is drawn has not caught up.

    // Shared with the jobs.
    Changes _handedOver;
    std::vector<int> _handedOverWindIds;
    GrassFrame _frame;
    std::vector<GrassData> _blades;
    std::vector<GrassTip> _tips;
    std::vector<Engine::Affine> _matrices;
    std::vector<Engine::Vec4> _packedData;
    std::vector<Engine::Vec4> _textureOffsets;

    Engine::JobHandle _jobHandle;
    Engine::JobHandle _rebuildJobHandle;
};

}
