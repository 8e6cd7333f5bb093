#include <algorithm>

#include "bake/level/LevelDraft.h"
#include "engine/core/Noise.h"
#include "framework/geometry/UtilsLines.h"

namespace Bake {

using namespace Engine;

namespace {

using Line = std::vector<Vec2>;

constexpr int kBoulderCorners = 36;
constexpr Vec2 kBoulderSwell(0.85f, 1.15f);

constexpr float kTunnelWidth = 1.6f;
constexpr float kNarrowestTunnel = 0.8f;
/// The cover overlaps the rock by this much, so that no gap shows.
constexpr float kOverlap = 0.04f;
/// The cover's trigger reaches half its width past its ends. A tip reaches this much further, so that a creature that
/// lands on a closed one does not open it.
constexpr float kTipMargin = 0.3f;
constexpr float kTipDent = 0.25f;
constexpr float kHoldAboveTip = 0.5f;
/// The rock slopes towards both mouths: it leads a jump in from below, and leaves nothing to lie on above.
constexpr float kFunnelSlope = 0.45f;
constexpr float kFunnelCurve = 0.1f;
constexpr float kFunnelStep = 0.3f;
constexpr float kIntoWall = 0.8f;
constexpr float kPebbleInset = 0.24f;

Line Joined(Line line, const Line& back) {
    line.insert(line.end(), back.rbegin(), back.rend());
    return line;
}

/// A lumpy oval of the placement's size.
void ShapeBoulder(const LevelDraft& level, Placement& boulder) {
    constexpr int kNoisePeriod = 250;
    const Vec2 centre = boulder.position;
    const int seed = boulder.seed.value_or(level.SeedFor(fmt::format("boulder {} {}", centre.x, centre.y)));
    Line outline;
    for (int i = 0; i < kBoulderCorners; ++i) {
        const Vec2 outward = Direction(360.0f * static_cast<float>(i) / kBoulderCorners);
        const float noise = PerlinNoise(outward.x + static_cast<float>(seed % kNoisePeriod), outward.y);
        const Vec2 corner = 0.5f * boulder.scale * outward * Lerp(kBoulderSwell.x, kBoulderSwell.y, noise);
        outline.push_back(centre + Rotated(corner, boulder.rotation));
    }
    boulder.kind = "FloatingWall";
    boulder.SetShape(outline);
}

/// Fills the shaft with rock on both sides of a rising line, and hides the way that is left between.
class Tunneller {
public:
    Tunneller(LevelDraft& level, Placement& tunnel, std::string name)
        : _level(level), _name(std::move(name)), _path(tunnel.LineInLevel()) {
        SourceObject& source = tunnel.source;
        if (!level.shaft) source.Fail("the level has no shaft");
        if (_path.size() < 2 || _path.back().y <= _path.front().y) source.Fail(R"(expected a "line" that rises)");
        _halfWidth = 0.5f * source.Number(tunnel.fields.value("_width", Json(kTunnelWidth)), "_width");
        if (2.0f * _halfWidth < kNarrowestTunnel)
            source.Fail(fmt::format("_width: expected {} or more", kNarrowestTunnel));
        _closes = source.TakeFlag("closes");
        _source = source;

        tunnel = {.kind = "TunnelCover", .name = _name, .fields = tunnel.fields, .source = source};
        tunnel.SetLine(_path);
        tunnel.fields.update({{"_width", 2.0f * _halfWidth},
                              {"_tip1", _name + "-entrance"},
                              {"_tip2", _name + "-exit"},
                              {"_area", _name + "-area"}});
    }

    void Dig() {
        const Line left = Edge(Side::Left, _halfWidth);
        const Line right = Edge(Side::Right, _halfWidth);
        AddShape("TunnelArea", "-area", Joined(left, right)).fields["_render"] = false;
        AddTip("-entrance", left.front(), right.front(), -Heading(0));
        AddTip("-exit", left.back(), right.back(), Heading(_path.size() - 1)).fields["_isExitBlock"] = _closes;
        AddRock(Side::Left);
        AddRock(Side::Right);
        if (!_closes) return;
        // There is no way back down, so whatever falls must end on a hold.
        const float reach = _halfWidth + kTipMargin + kHoldAboveTip;
        _level.Add("GrabPoint", _path.back() + Heading(_path.size() - 1) * reach).name = _name + "-hold";
    }

private:
    Vec2 Heading(std::size_t i) const {
        return Normalized(_path[std::min(i + 1, _path.size() - 1)] - _path[i > 0 ? i - 1 : 0]);
    }

    float TipLength() const { return _halfWidth + kTipMargin + kTipDent; }

    /// Rising, `distance` to one side of the path. The loops that the inside of a tight bend would make are left out.
    Line Edge(Side side, float distance) const {
        constexpr float kTolerance = 0.98f;
        Line edge;
        for (std::size_t i = 0; i < _path.size(); ++i) {
            const Vec2 point = _path[i] + Perpendicular(Heading(i)) * Inward(side) * distance;
            const bool isEnd = i == 0 || i + 1 == _path.size();
            if (isEnd || UtilsLines::DistanceToPolyLine(point, _path) > kTolerance * distance) edge.push_back(point);
        }
        return edge;
    }

    Placement& AddShape(std::string kind, std::string_view suffix, const Line& outline) {
        Placement& shape = _level.Add(std::move(kind));
        shape.name = _name + std::string(suffix);
        shape.source = _source;
        shape.SetShape(outline);
        return shape;
    }

    /// The mouth is the first edge: there the tip meets the cover's line, and neither fades its edge.
    Placement& AddTip(std::string_view suffix, Vec2 left, Vec2 right, Vec2 outward) {
        constexpr int kSteps = 8;
        Line outline{right, left};
        for (int i = 0; i <= kSteps; ++i) {
            const float across = static_cast<float>(i) / kSteps;
            const float dent = kTipDent * 4.0f * across * (1.0f - across);
            outline.push_back(glm::mix(left, right, across) + outward * (TipLength() - dent));
        }
        // Counter-clockwise, as a shape is stored, so that the mouth keeps its place.
        float area = 0.0f;
        for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
        if (area < 0.0f) {
            std::ranges::reverse(outline);
            std::ranges::rotate(outline, outline.end() - 2);
        }
        return AddShape("TunnelTip", suffix, outline);
    }

    /// From a mouth's lip out into the wall; `away` is the sign of the heights that lie outside the tunnel.
    Line Funnel(Side side, Vec2 lip, float away, float endX) const {
        const float width = std::abs(endX - lip.x);
        const int steps = CeilToInt(width / kFunnelStep);
        Line funnel{lip};
        for (int i = 1; i <= steps; ++i) {
            const float run = width * static_cast<float>(i) / static_cast<float>(steps);
            funnel.push_back(lip + run * Vec2(-Inward(side), away * (kFunnelSlope + kFunnelCurve * run)));
        }
        return funnel;
    }

    void AddRock(Side side) {
        const Line edge = Edge(side, _halfWidth - kOverlap);
        const Vec2 lowerLip = edge.front() - Heading(0) * TipLength();
        const Vec2 upperLip = edge.back() + Heading(_path.size() - 1) * TipLength();
        float furthest = std::min(lowerLip.x * Inward(side), upperLip.x * Inward(side));
        for (const Vec2& point : edge)
            furthest = std::min({furthest, point.x * Inward(side), _level.shaft->WallX(side, point.y) * Inward(side)});
        const float endX = (furthest - kIntoWall) * Inward(side);

        Line outline = edge;
        std::ranges::copy(Funnel(side, upperLip, 1.0f, endX), std::back_inserter(outline));
        AddShape("FloatingWall", side == Side::Left ? "-left" : "-right",
                 Joined(outline, Funnel(side, lowerLip, -1.0f, endX)));
        // They hint at the way while it is hidden.
        _level.Add("Pebbles").SetLine(Edge(side, _halfWidth + kPebbleInset));
    }

    LevelDraft& _level;
    std::string _name;
    Line _path;
    SourceObject _source;
    float _halfWidth = 0.0f;
    bool _closes = false;
};

/// Makes the meshes of the shapes that a source gives by an outline, a size or a way through.
void ExpandShapes(LevelDraft& level, Baker& /*baker*/) {
    int tunnels = 0;
    // By index, because a tunnel adds placements.
    for (std::size_t i = 0, count = level.placements.size(); i < count; ++i) {
        Placement& placement = level.placements[i];
        if (placement.kind == "Boulder") {
            ShapeBoulder(level, placement);
        } else if (placement.kind == "Tunnel") {
            ++tunnels;
            Tunneller(level, placement, placement.name.empty() ? fmt::format("tunnel{}", tunnels) : placement.name)
                .Dig();
        } else if ((placement.kind == "FloatingWall" || placement.kind == "Silhouette") && !placement.points.empty()) {
            placement.SetShape(placement.LineInLevel());
        }
    }
}

const LevelRule kRule("shapes", LevelRule::Phase::Expand, ExpandShapes);

}

}
