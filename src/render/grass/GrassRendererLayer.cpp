/*
 * Keeps the blades of one layer and moves them in jobs while the main thread queues changes.
 * `BeginUpdate` waits for the last rebuild, refreshes the render data if blades changed, then
 * poses them. `EndUpdate` waits for the poses and hands the queue to a rebuild job. The blades and
 * tips thus have one user at a time, and the lists for drawing change between those two calls or
 * in `Reset`.
 */
#include "render/grass/GrassRendererLayer.h"

#include <algorithm>

namespace Pelmo::Game {

using namespace Engine;

namespace {

constexpr int kBatchSize = 32;
constexpr Vec2 kStrongWindScale(5.0f, 7.0f);

bool Contains(const std::vector<int>& groups, int group) {
    return std::ranges::find(groups, group) != groups.end();
}

void ShrinkToFit(auto&... lists) {
    (lists.shrink_to_fit(), ...);
}

}

GrassRendererLayer::GrassRendererLayer(std::size_t capacity, int renderLayer, float color, Vec2 movementScale)
    : _capacity(capacity), _renderLayer(renderLayer), _color(color), _movementScale(movementScale) {
    // The lists of blades grow as blades come, so that a band holds room only once it has grass, and only as much as
    // it has: reserving the whole capacity for every band of a tall level took megabytes.
    _windIds.reserve(kMaxWindGroups);
    _handedOverWindIds.reserve(kMaxWindGroups);
}

// The jobs work on this object's lists through `this`, so both chains must end before the members
// go.
GrassRendererLayer::~GrassRendererLayer() {
    _jobHandle.Complete();
    _rebuildJobHandle.Complete();
}

void GrassRendererLayer::Add(const GrassData& blade) {
    if (_queued.toAdd.size() < _capacity) _queued.toAdd.push_back(blade);
}

// Blades queued earlier for the group are dropped here, those already placed at the next rebuild.
// Blades added after this call survive, because the rebuild removes before it adds.
void GrassRendererLayer::RemoveAll(int groupID) {
    std::erase_if(_queued.toAdd, [&](const GrassData& blade) { return blade.group == groupID; });
    if (!Contains(_queued.toRemove, groupID)) _queued.toRemove.push_back(groupID);
    SetWindActiveForGroup(groupID, false);
}

void GrassRendererLayer::SetWindActiveForGroup(int groupID, bool active) {
    if (active == Contains(_windIds, groupID)) return;
    if (active) {
        _windIds.push_back(groupID);
    } else {
        std::erase(_windIds, groupID);
    }
    _windChanged = true;
}

// Both chains must be done before the lists are cleared, as a job may still be writing to them. A
// finished rebuild has also emptied the handed-over changes.
void GrassRendererLayer::Reset(float color) {
    _jobHandle.Complete();
    _rebuildJobHandle.Complete();
    _color = color;
    // The wind goes too, because group ids start over.
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(_queued.toAdd, _queued.toRemove, _windIds, _blades, _tips, _matrices, _packedData, _textureOffsets);
}

template <void (GrassRendererLayer::*Work)(std::size_t)>
JobHandle GrassRendererLayer::ScheduleForEachBlade(JobHandle after) {
    // The count comes from the render lists, not from `_blades`, which a rebuild may be changing
    // right now. With no blades the earlier handle is passed on, so whoever waits on the result
    // still waits for that work.
    if (grassCount() == 0) return after;
    const auto batch = [this](int begin, int end) {
        for (int i = begin; i < end; ++i) (this->*Work)(static_cast<std::size_t>(i));
    };
    return Jobs::ParallelFor(grassCount(), kBatchSize, batch, after);
}

void GrassRendererLayer::BeginUpdate(const GrassFrame& frame) {
    _jobHandle.Complete();
    _rebuildJobHandle.Complete();
    _frame = frame;
    // The render lists take on the new blade count here, after the rebuild is done and before any
    // job indexes them.
    if (std::exchange(_isDirty, false)) {
        _matrices.resize(_blades.size());
        _packedData.resize(_blades.size());
        _textureOffsets.resize(_blades.size());
        if (_blades.empty()) ShrinkToFit(_matrices, _packedData, _textureOffsets);
        _jobHandle = ScheduleForEachBlade<&GrassRendererLayer::WriteRenderData>({});
    }
    // Chained to the job above, so a blade's matrix and texture offset are written before its
    // pose.
    _jobHandle = ScheduleForEachBlade<&GrassRendererLayer::Update>(_jobHandle);
}

void GrassRendererLayer::EndUpdate() {
    _jobHandle.Complete();
    _rebuildJobHandle.Complete();
    if (!_queued.toAdd.empty() || !_queued.toRemove.empty()) {
        // The last rebuild left `_handedOver` empty, so the swap gives the main thread an empty
        // queue that keeps its memory.
        std::swap(_queued, _handedOver);
        _isDirty = true;
        _rebuildJobHandle = Jobs::Schedule([this] { Rebuild(); });
    }
    if (std::exchange(_windChanged, false)) {
        // A copy, so that the main thread may change `_windIds` while the job reads.
        _handedOverWindIds.assign(_windIds.begin(),
                                  _windIds.begin() + std::min<std::ptrdiff_t>(std::ssize(_windIds), kMaxWindGroups));
        // Runs after the rebuild, which moves blades to other indices.
        _rebuildJobHandle = ScheduleForEachBlade<&GrassRendererLayer::ApplyWind>(_rebuildJobHandle);
    }
}

// Closes gaps in place and keeps the order: groups 1, 2, 1, 3 without 1 become 2, 3. Each tip
// moves with its blade, so the survivors carry on their motion.
void GrassRendererLayer::Rebuild() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _blades.size(); ++i) {
        if (Contains(_handedOver.toRemove, _blades[i].group)) continue;
        _blades[kept] = _blades[i];
        _tips[kept++] = _tips[i];
    }
    // `GrassData` has no default constructor, so this list cannot use `resize` as the tips do.
    _blades.erase(_blades.begin() + static_cast<std::ptrdiff_t>(kept), _blades.end());
    _tips.resize(kept);

    for (const GrassData& blade : _handedOver.toAdd) {
        // Checked after the removals, so the room they free can be used at once.
        if (_blades.size() == _capacity) break;
        _blades.push_back(blade);
        _tips.push_back({blade.startTip});
    }
    _handedOver.toAdd.clear();
    _handedOver.toRemove.clear();
    // A band that the camera has left gives its room back.
    if (_blades.empty()) ShrinkToFit(_blades, _tips);
}

void GrassRendererLayer::ApplyWind(std::size_t index) {
    // The job was given the count from before the rebuild that it follows.
    if (index >= _blades.size()) return;
    GrassData& blade = _blades[index];
    blade.windScale = Contains(_handedOverWindIds, blade.group) ? kStrongWindScale : Vec2(1.0f);
}

void GrassRendererLayer::WriteRenderData(std::size_t index) {
    const GrassData& blade = _blades[index];
    const float scale = _frame.spriteScaleX;
    _matrices[index] = {blade.xAxis * blade.flipX, Perpendicular(blade.xAxis), blade.position};
    // With a scale of 0.25, picture 2 starts at 0.5.
    _textureOffsets[index] = {scale * static_cast<float>(blade.textureIndex), 0.0f, scale, 1.0f};
}

void GrassRendererLayer::Update(std::size_t index) {
    const GrassData& blade = _blades[index];
    StepBlade(blade, _tips[index], _frame, _movementScale);
    // The matrix mirrors the x axis of a flipped blade, so its bend is negated to match: 0.3 is
    // packed as -0.3 and still leans the same way in the world.
    _packedData[index] = {_tips[index].bend * blade.flipX, blade.width, blade.height, 1.0f - blade.height};
}

}
