#include <algorithm>

#include "bake/level/LevelDraft.h"
#include "bake/scenery/Landscape.h"
#include "framework/geometry/Triangulator.h"

namespace Bake {

using namespace Engine;

namespace {

using Line = std::vector<Vec2>;
using Growth = DecorationSet::Growth;

/// Long shapes are cut into pieces this tall, which stream and are culled one by one.
constexpr float kPieceHeight = 6.0f;
/// A bank ends this far behind whatever is in front of it: no gap shows, and little is painted twice.
constexpr float kTuck = 0.06f;
/// Growth on the walls keeps this far from all that the level places, so that it hides nothing that matters.
constexpr float kClearance = 0.7f;
/// Things hang from this far below the tip of a ledge.
constexpr float kHangingDrop = 0.25f;
constexpr std::string_view kChannelGroup = "Decoration3";
constexpr std::string_view kChannelLayer = "Backdrop";

/// Dresses the stretch of a level that has one theme.
class Dresser {
public:
    Dresser(LevelDraft& level, const DecorationSet& set, const Line& keepClear, Landscape landscape)
        : _level(level), _set(set), _keepClear(keepClear), _land(landscape) {}

    void Dress() {
        DressSide(Side::Left);
        DressSide(Side::Right);
        if (_set.channel.y > 0.0f) AddChannel();
        if (_set.rocks.radius.y > 0.0f) AddRocks();
    }

private:
    void DressSide(Side side) {
        std::vector<Face> faces{_land.Wall(side)};
        GrowOnFace(faces.back(), DecorationSet::kWalls);
        for (const DecorationSet::Bank& bank : _set.banks) {
            Face face = _land.Bank(side, bank);
            AddStrip(face, bank.group, bank.group, [&](Vec2 point) { return HiddenX(faces, point); });
            GrowOnFace(face, bank.group);
            faces.push_back(std::move(face));
        }
    }

    /// An x at the point's height that is safely behind one of the faces, and no further into the shaft than the point.
    static float HiddenX(const std::vector<Face>& nearer, Vec2 point) {
        const float inward = Inward(nearer.front().side);
        float covered = -kMaxFloat;
        for (const Face& face : nearer) {
            // The strip's edge runs straight to its next row, so the face must cover all that lies between.
            float least = kMaxFloat;
            for (const Vec2& near : face.Between(point.y - 1.0f, point.y + 1.0f))
                least = std::min(least, near.x * inward);
            covered = std::max(covered, least);
        }
        return (std::min(covered, point.x * inward) - kTuck) * inward;
    }

    void AddChannel() {
        const float phase = _land.Phase();
        const Face right = _land.Channel(Side::Right, _set.channel, phase);
        AddStrip(_land.Channel(Side::Left, _set.channel, phase), kChannelGroup, kChannelLayer,
                 [&](Vec2 point) { return right.XAt(point.y); });
    }

    void AddRocks() {
        Side side = Side::Left;
        for (float y = _land.bottom + _land.Pick(_set.rocks.gap); y < _land.top; y += _land.Pick(_set.rocks.gap)) {
            side = side == Side::Left ? Side::Right : Side::Left;
            const Line outline = _land.Rock(y, side, _set.rocks);
            std::vector<Vec3> corners;
            for (const Vec2& point : outline) corners.emplace_back(point, 0.0f);
            std::vector<int> triangles;
            Triangulator::Triangulate(corners, triangles);
            AddShape(outline, triangles, DecorationSet::kRocks, DecorationSet::kRocks);
            GrowOnRock(outline);
        }
    }

    /// Fills the space between a face and `otherX(point)` for each of its points.
    void AddStrip(const Face& face, std::string_view group, std::string_view layer, const auto& otherX) {
        for (float y = _land.bottom; y < _land.top; y += kPieceHeight) {
            Line outline = face.Between(y, std::min(y + kPieceHeight, _land.top));
            const int rows = static_cast<int>(outline.size());
            for (int row = rows - 1; row >= 0; --row) {
                const Vec2 point = outline[static_cast<std::size_t>(row)];
                outline.emplace_back(otherX(point), point.y);
            }
            std::vector<int> triangles;
            for (int row = 1, back = 2 * rows - 2; row < rows; ++row, --back) {
                triangles.insert(triangles.end(), {row - 1, row, back, row - 1, back, back + 1});
            }
            AddShape(outline, triangles, group, layer);
        }
    }

    void AddShape(const Line& outline, const std::vector<int>& triangles, std::string_view group,
                  std::string_view layer) {
        constexpr double kPrecision = 1000.0;
        const auto rounded = [](float value) { return std::round(value * kPrecision) / kPrecision; };
        Placement& shape = _level.Add("Silhouette");
        shape.SetLine(outline);
        for (const Vec2& point : std::exchange(shape.points, {}))
            shape.tuning["_vertices"].push_back({rounded(point.x), rounded(point.y), 0});
        shape.tuning["_triangles"] = triangles;
        shape.fields = {{"_overrideTheme", group}, {"_overrideLayer", layer}};
    }

    void GrowOnFace(const Face& face, std::string_view name) {
        for (const Growth& growth : _set.growth) {
            if (growth.on != name) continue;
            if (growth.hanging) {
                for (const float ledge : face.ledges) HangUnderLedge(growth, face, ledge - kHangingDrop);
                continue;
            }
            for (float y = _land.bottom + _land.Pick(growth.gap); y < _land.top; y += _land.Pick(growth.gap)) {
                Line line = face.Between(y, y + _land.Pick(growth.length));
                y = line.back().y;
                if (face.side == Side::Right) std::ranges::reverse(line);
                // On the left wall a blade's own x axis points down.
                if (y < _land.top && (name != DecorationSet::kWalls || IsClear(line)))
                    Plant(growth, Sunk(line, growth.sink), -Inward(face.side));
            }
        }
    }

    void HangUnderLedge(const Growth& growth, const Face& face, float y) {
        const float tip = face.XAt(y) - Inward(face.side) * growth.sink;
        const float root = tip - Inward(face.side) * _land.Pick(growth.length);
        Plant(growth, {{std::min(tip, root), y}, {std::max(tip, root), y}}, 0.0f);
    }

    void GrowOnRock(const Line& outline) {
        for (const Growth& growth : _set.growth) {
            if (growth.on != DecorationSet::kRocks) continue;
            if (growth.hanging) {
                const Vec2 foot = std::ranges::min(outline, {}, [](const Vec2& point) { return point.y; });
                const Vec2 half(0.5f * _land.Pick(growth.length), 0.0f);
                Plant(growth, {foot - half + Vec2(0.0f, growth.sink), foot + half + Vec2(0.0f, growth.sink)}, 0.0f);
            } else {
                const auto shoulder = std::ssize(outline) / 12;
                Line crown(outline.begin() + shoulder, outline.begin() + std::ssize(outline) / 2 - shoulder + 1);
                std::ranges::reverse(crown);
                if (crown.size() > 1) Plant(growth, Sunk(crown, growth.sink), 0.0f);
            }
        }
    }

    /// Moved to its left, away from the side on which blades grow.
    static Line Sunk(const Line& line, float depth) {
        Line sunk;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Vec2 heading = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
            sunk.push_back(line[i] + Perpendicular(Normalized(heading)) * depth);
        }
        return sunk;
    }

    bool IsClear(const Line& line) const {
        return std::ranges::none_of(line, [&](const Vec2& point) {
            return std::ranges::any_of(_keepClear,
                                       [&](const Vec2& other) { return glm::distance(point, other) < kClearance; });
        });
    }

    /// `upward` is the sign of a bend towards the sky.
    void Plant(const Growth& growth, const Line& line, float upward) {
        if (_land.random.Value() > growth.chance) return;
        Placement& patch = _level.Add(growth.kind);
        patch.SetLine(line);
        patch.fields = growth.fields;
        if (growth.lean != Vec2(0.0f))
            patch.tuning = {{"_bendMinAmount", growth.lean.x * upward}, {"_bendMaxAmount", growth.lean.y * upward}};
    }

    LevelDraft& _level;
    const DecorationSet& _set;
    const Line& _keepClear;
    Landscape _land;
};

/// Where the level's own placements are, leaving out those as large as the walls.
Line PlacedPoints(const LevelDraft& level) {
    Line points;
    for (const Placement& placement : level.placements) {
        if (placement.bounds) continue;
        const Affine toLevel = Affine::From(placement.position, placement.rotation, placement.scale);
        if (placement.points.empty()) points.push_back(placement.position);
        for (const Vec2& point : placement.points) points.push_back(toLevel.Point(point));
    }
    return points;
}

/// Surrounds the shaft with the scenery of its themes: banks, rocks and what grows on them.
void Dress(LevelDraft& level, Baker& baker) {
    const std::optional<Json> wish = level.source.Take("scenery");
    if (wish && *wish != false && !wish->is_number_integer())
        level.source.Fail("scenery: expected false, or a whole number for another look");
    if (!level.shaft || (wish && *wish == false)) return;

    const std::map<std::string, DecorationSet> sets = DecorationSet::ReadAll(baker);
    const Line keepClear = PlacedPoints(level);
    std::vector<float> borders{level.shaft->bottom(), level.shaft->top()};
    for (const LevelDraft::Band& band : level.bands) borders.push_back(Clamp(band.y, borders[0], borders[1]));
    std::ranges::sort(borders);

    for (std::size_t i = 1; i < borders.size(); ++i) {
        // A theme that does not exist is reported when the level is loaded.
        const AssetDraft* theme = baker.FindAsset("LevelTheme", level.ThemeAt(borders[i - 1]));
        const auto set = theme ? sets.find(theme->data.value("_decorationSet", "")) : sets.end();
        if (set == sets.end()) continue;
        const RandomGenerator random(level.SeedFor(fmt::format("scenery {} {}", i, wish.value_or(0).dump())));
        Dresser(level, set->second, keepClear, {*level.shaft, borders[i - 1], borders[i], random}).Dress();
    }
}

const LevelRule kRule("dressing", LevelRule::Phase::Dress, Dress);

}

}
