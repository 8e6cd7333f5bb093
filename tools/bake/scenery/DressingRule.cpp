#include <algorithm>
#include <array>
#include <ranges>

#include "bake/level/LevelDraft.h"
#include "bake/scenery/Landscape.h"
#include "bake/scenery/ThemeBand.h"
#include "framework/geometry/UtilsLines.h"

namespace Bake {

using namespace Engine;

namespace {

using Line = std::vector<Vec2>;
using Growth = DecorationSet::Growth;
using Prop = DecorationSet::Prop;

/// Long shapes are cut into pieces this tall, which stream and are culled one by one.
constexpr float kPieceHeight = 6.0f;
/// A bank ends this far behind whatever is in front of it: no gap shows, and little is painted twice.
constexpr float kTuck = 0.06f;
/// Growth on the walls keeps this far from all that the level places, so that it hides nothing that matters.
constexpr float kClearance = 0.7f;
constexpr float kPropClearance = 1.3f;
/// Water that pours past a hold or a hazard hides it, or reads as part of it: a hold's radius and half the widest fall.
constexpr float kFallClearance = 0.75f;
constexpr float kFallStep = 0.25f;
/// A plant of scale 1 is about this tall; its crown, leaning into the shaft, keeps clear as its foot does.
constexpr float kPropHeight = 1.6f;
constexpr float kCrownClearance = 1.0f;
/// Props on one face stand at least this far apart, so that two never read as one thing, or as a pair.
constexpr float kPropSpacing = 2.5f;
/// From the mist between two themes, and below the exit, whose fill would rise round a prop's head.
constexpr float kPropMargin = 2.5f;
constexpr float kLowestProp = 1.5f;
/// The leaves of a garland hang about this far below its line. Where it would pass a hold, it is tried this much
/// higher or lower, nearest first.
constexpr float kGarlandDrop = 0.3f;
constexpr std::array kGarlandShifts{0.0f, 0.6f, -0.6f, 1.2f, -1.2f, 1.8f, -1.8f};
/// Things hang from this far below the tip of a ledge.
constexpr float kHangingDrop = 0.25f;
/// A floating wall has shorter and lower patches than the side walls, and none inside a tunnel.
constexpr float kFringeScale = 0.6f;
constexpr float kFringeStep = 0.15f;
constexpr float kFringeClearance = 1.0f;
constexpr Vec2 kFringeHeight(0.34f, 0.5f);
/// Patches in the rock of a tunnel keep this far beyond the pebbles that hint at its way, from all that is placed,
/// and from the walls.
constexpr float kTunnelClearance = 0.35f;
/// How far outside a tunnel's edge the tunnel rule lays those pebbles.
constexpr float kPebbleHint = 0.24f;
constexpr float kTunnelWallMargin = 0.3f;
/// A patch in the rock lies this much off the level, either way, in degrees.
constexpr float kTunnelTilt = 20.0f;
constexpr std::string_view kChannelGroup = "Decoration3";
constexpr std::string_view kChannelLayer = "Backdrop";

/// The rock on one side of a tunnel, in the level's space and closed, and the line of its way.
struct TunnelRock {
    Line outline;
    Line way;
    float clearance = 0.0f;  ///< From the line.
};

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
        for (const Prop& prop : _set.props) Scatter(prop);
    }

    /// Fringes an anticlockwise outline with the first growth of the walls, in their colour.
    void GrowOnFloatingWall(const Line& outline) {
        const auto growth = std::ranges::find(_set.growth, DecorationSet::kWalls, &Growth::on);
        if (growth == _set.growth.end()) return;
        const float length = UtilsLines::GetPolylineDistance(outline);
        for (float along = _land.Pick(growth->gap) * kFringeScale; along < length;) {
            const float end = std::min(length, along + _land.Pick(growth->length) * kFringeScale);
            Line line;
            for (; along < end; along += kFringeStep)
                line.push_back(UtilsLines::SamplePolyline(outline, along / length, length));
            along += _land.Pick(growth->gap) * kFringeScale;
            if (line.size() < 2 || !IsClear(line, kFringeClearance)) continue;
            Placement& patch = _level.Add(growth->kind);
            patch.SetLine(Sunk(line, 0.5f * growth->sink));
            patch.fields["_layer"] = "FoliageFront2";
            patch.tuning["_sizeRange"] = {kFringeHeight.x, kFringeHeight.y};
        }
    }

    /// Lays the growth that goes in tunnels across the rock of one, where the shaft shows it.
    void GrowInTunnelRock(const TunnelRock& rock) {
        const auto [low, high] = std::ranges::minmax(rock.outline | std::views::transform(&Vec2::y));
        for (const Growth& growth : _set.growth) {
            if (growth.on != DecorationSet::kTunnels) continue;
            for (float y = low + _land.Pick(growth.gap); y < high; y += _land.Pick(growth.gap)) {
                const float left = _land.shaft.WallX(Side::Left, y) + kTunnelWallMargin;
                const float right = _land.shaft.WallX(Side::Right, y) - kTunnelWallMargin;
                const Vec2 start(_land.random.Range(left, right), y);
                // From right to left, so that blades stand up from it; a hanging one the other way.
                const float toward = growth.hanging ? 0.0f : 180.0f;
                const Vec2 heading = Direction(toward + _land.random.Range(-kTunnelTilt, kTunnelTilt));
                const float length = _land.Pick(growth.length);
                Line line;
                for (float along = 0.0f; along < length; along += kFringeStep) line.push_back(start + heading * along);
                line.push_back(start + heading * length);
                const auto shown = [&](Vec2 point) {
                    return point.x > left && point.x < right && IsInside(rock.outline, point) &&
                           UtilsLines::DistanceToPolyLine(point, rock.way) > rock.clearance;
                };
                if (std::ranges::all_of(line, shown) && IsClear(line, kTunnelClearance)) Plant(growth, line, 0.0f);
            }
        }
    }

private:
    static bool IsInside(const Line& outline, Vec2 point) {
        bool inside = false;
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2& a = outline[i];
            const Vec2& b = outline[j];
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
        return inside;
    }

    void DressSide(Side side) {
        std::vector<Face> faces{_land.Wall(side)};
        GrowOnFace(faces.back(), DecorationSet::kWalls);
        _faces.emplace_back(DecorationSet::kWalls, faces.back());
        for (const DecorationSet::Bank& bank : _set.banks) {
            Face face = _land.Bank(side, bank);
            AddStrip(face, bank.group, bank.group, [&](Vec2 point) { return HiddenX(faces, point); });
            GrowOnFace(face, bank.group);
            _faces.emplace_back(bank.group, face);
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
            AddShape(outline, {}, DecorationSet::kRocks, DecorationSet::kRocks);
            GrowOnRock(outline);
            _rocks.push_back(outline);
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
        Placement& shape = _level.Add("Silhouette");
        shape.SetShape(outline, triangles);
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

    void Scatter(const Prop& prop) {
        if (prop.on == DecorationSet::kRocks) {
            for (const Line& rock : _rocks) Stand(prop, rock[rock.size() / 4] - Vec2(0.0f, prop.sink), 0.0f);
        }
        for (const auto& [name, face] : _faces) {
            if (name != prop.on) continue;
            for (float y = _land.bottom + _land.random.Range(kPropMargin, prop.gap.y); y < _land.top - kPropMargin;
                 y += _land.Pick(prop.gap)) {
                const Vec2 foot(face.XAt(y) - Inward(face.side) * prop.sink, y);
                if (y < kLowestProp || y > _level.exitY.value_or(kMaxFloat) - kPropMargin ||
                    !IsClear({foot}, kPropClearance))
                    continue;
                if (prop.sag > 0.0f) {
                    Drape(prop, foot, face.side);
                } else {
                    Stand(prop, foot, -Inward(face.side) * _land.Pick(prop.lean));
                }
            }
        }
    }

    void Stand(const Prop& prop, Vec2 foot, float rotation) {
        if (_land.random.Value() > prop.chance) return;
        Vec2 scale(_land.Pick(prop.size));
        Vec2 centre = foot;
        // Picked before the fall is checked, so that a prop left out changes nothing else.
        if (prop.drop.y > 0.0f) {
            scale.y = _land.Pick(prop.drop);
            if (!IsClear(Fall(foot, scale.y), kFallClearance)) return;
            centre.y -= 0.5f * scale.y;
        } else if (!IsClear({foot + Rotated(Vec2(0.0f, kPropHeight * scale.y), rotation)}, kCrownClearance)) {
            return;
        }
        if (IsCrowded(prop.on, foot)) return;
        _standing.emplace_back(prop.on, foot);
        Placement& placement = _level.Add(prop.kind, centre);
        placement.rotation = rotation;
        placement.scale = scale;
        placement.fields = prop.fields;
        if (prop.type > 0) placement.fields["_type"] = prop.type;
        if (prop.mirrored) placement.fields["_flipX"] = rotation < 0.0f;
    }

    /// Two props of a theme may pick the same spot on one face, and then one stands in the other.
    bool IsCrowded(std::string_view on, Vec2 foot) const {
        return std::ranges::any_of(_standing, [&](const auto& other) {
            return other.first == on && glm::distance(other.second, foot) < kPropSpacing;
        });
    }

    /// Points down the line along which something hangs or pours from its foot.
    static Line Fall(Vec2 foot, float drop) {
        Line line;
        for (float below = 0.0f; below < drop; below += kFallStep) line.push_back(foot - Vec2(0.0f, below));
        line.push_back(foot - Vec2(0.0f, drop));
        return line;
    }

    /// From the right wall to the left one, sagging between them.
    void Drape(const Prop& prop, Vec2 foot, Side side) {
        constexpr int kSteps = 24;
        if (side != Side::Right || _land.random.Value() > prop.chance) return;
        const float rise = prop.sag * _land.random.Range(-1.0f, 1.0f);
        for (const float shift : kGarlandShifts) {
            const float y = foot.y + shift;
            if (y < kLowestProp || y > _level.exitY.value_or(kMaxFloat) - kPropMargin) continue;
            const Vec2 start = _land.shaft.Point(Side::Right, y, -prop.sink);
            const Vec2 end = _land.shaft.Point(Side::Left, y + rise, -prop.sink);
            Line line;
            for (int i = 0; i <= kSteps; ++i) {
                const float across = static_cast<float>(i) / kSteps;
                line.push_back(glm::mix(start, end, across) - Vec2(0.0f, prop.sag * 4.0f * across * (1.0f - across)));
            }
            // Its leaves hang below the line, and a hold or a seed behind them would read as caught in it.
            Line leaves = line;
            for (const Vec2& point : line) leaves.push_back(point - Vec2(0.0f, kGarlandDrop));
            if (!IsClear(leaves, kFallClearance)) continue;
            Placement& vine = _level.Add(prop.kind);
            vine.SetLine(line);
            vine.fields = prop.fields;
            return;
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

    bool IsClear(const Line& line, float clearance = kClearance) const {
        return std::ranges::none_of(line, [&](const Vec2& point) {
            return std::ranges::any_of(_keepClear,
                                       [&](const Vec2& other) { return glm::distance(point, other) < clearance; });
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
    std::vector<std::pair<std::string_view, Face>> _faces;  ///< With what props call them.
    std::vector<Line> _rocks;
    std::vector<std::pair<std::string_view, Vec2>> _standing;  ///< Props so far, with the faces they stand on.
};

/// Where the level's own placements are, leaving out the walls.
Line PlacedPoints(const LevelDraft& level) {
    Line points;
    for (const Placement& placement : level.placements) {
        if (placement.bounds || placement.kind == "FloatingWall") continue;
        if (placement.points.empty()) points.push_back(placement.position);
        std::ranges::copy(placement.LineInLevel(), std::back_inserter(points));
    }
    return points;
}

/// In the level's space, and closed.
Line OutlineOf(const Placement& placement) {
    const Affine toLevel = Affine::From(placement.position, placement.rotation, placement.scale);
    Line outline;
    for (const Json& vertex : placement.tuning["_vertices"])
        outline.push_back(toLevel.Point({vertex.at(0).get<float>(), vertex.at(1).get<float>()}));
    if (!outline.empty()) outline.push_back(outline.front());
    return outline;
}

/// The rock on either side of a tunnel is named after its cover, which lies along its way.
const Placement* CoverOf(const LevelDraft& level, const Placement& rock) {
    const auto found = std::ranges::find_if(level.placements, [&](const Placement& cover) {
        return cover.kind == "TunnelCover" && (rock.name == cover.name + "-left" || rock.name == cover.name + "-right");
    });
    return found == level.placements.end() ? nullptr : &*found;
}

/// Those of tunnels are left out here.
std::vector<Line> FloatingWalls(const LevelDraft& level) {
    std::vector<Line> outlines;
    for (const Placement& placement : level.placements) {
        if (placement.kind != "FloatingWall" || !placement.tuning.contains("_vertices") || CoverOf(level, placement))
            continue;
        if (Line outline = OutlineOf(placement); !outline.empty()) outlines.push_back(std::move(outline));
    }
    return outlines;
}

std::vector<TunnelRock> TunnelRocks(const LevelDraft& level) {
    std::vector<TunnelRock> rocks;
    for (const Placement& placement : level.placements) {
        const Placement* cover = placement.kind == "FloatingWall" ? CoverOf(level, placement) : nullptr;
        if (!cover || !placement.tuning.contains("_vertices")) continue;
        const float width = cover->fields.at("_width").get<float>();
        rocks.push_back({OutlineOf(placement), cover->LineInLevel(), 0.5f * width + kPebbleHint + kTunnelClearance});
    }
    return rocks;
}

/// Surrounds the shaft with the scenery of its themes: banks, rocks and what grows on them.
void Dress(LevelDraft& level, Baker& baker) {
    const std::optional<Json> wish = level.source.Take("scenery");
    if (wish && *wish != false && !wish->is_number_integer())
        level.source.Fail("scenery: expected false, or a whole number for another look");
    if (!level.shaft || (wish && *wish == false)) return;

    const std::map<std::string, DecorationSet> sets = DecorationSet::ReadAll(baker);
    const Line keepClear = PlacedPoints(level);
    const std::vector<TunnelRock> tunnelRocks = TunnelRocks(level);
    std::vector<Line> floatingWalls = FloatingWalls(level);
    for (const TunnelRock& rock : tunnelRocks) floatingWalls.push_back(rock.outline);
    std::vector<float> borders{level.shaft->bottom(), level.shaft->top()};
    for (const LevelDraft::Band& band : level.bands) borders.push_back(Clamp(band.y, borders[0], borders[1]));
    std::ranges::sort(borders);

    for (std::size_t i = 1; i < borders.size(); ++i) {
        // A theme that does not exist is reported when the level is loaded.
        const AssetDraft* theme = baker.FindAsset("LevelTheme", level.ThemeAt(borders[i - 1]));
        const auto set = theme ? sets.find(theme->data.value("_decorationSet", "")) : sets.end();
        if (set == sets.end()) continue;
        const RandomGenerator random(level.SeedFor(fmt::format("scenery {} {}", i, wish.value_or(0).dump())));
        const Landscape land{*level.shaft, borders[i - 1], borders[i], random};
        Dresser dresser(level, set->second, keepClear, land);
        dresser.Dress();
        if (i > 1) CoverThemeBelow(level, land);
        const auto inBand = [&](const Line& wall) {
            return wall.front().y >= borders[i - 1] && wall.front().y < borders[i];
        };
        for (const Line& wall : floatingWalls | std::views::filter(inBand)) dresser.GrowOnFloatingWall(wall);
        for (const TunnelRock& rock : tunnelRocks) {
            if (inBand(rock.outline)) dresser.GrowInTunnelRock(rock);
        }
    }
}

const LevelRule kRule("dressing", LevelRule::Phase::Dress, Dress);

}

}
