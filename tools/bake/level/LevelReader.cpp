/*
 * Turns a level's JSON into a draft, taking each key out of its SourceObject as it is read, so
 * that what remains can be claimed by the rules or reported as unknown. ReadLevel settles the id
 * first, since the walls are seeded from it, then builds the shaft and the exit, and reads the
 * placements last because they may be set on the shaft's walls. One entry can become several
 * placements: ReadEntry fills a model, TakePlaces copies it to each place, and each copy receives
 * the keys still left.
 */
#include "bake/level/LevelReader.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

using Engine::Vec2;

namespace Bake {
namespace {

constexpr float kDefaultRoughness = 0.3f;
constexpr float kDefaultStep = 0.25f;
// Keeps zero and negative steps out of the divisions in Resample and Shaft::Line.
constexpr float kLeastStep = 0.05f;
/// How far the walls go on below the first row, and above the last row and the exit.
constexpr float kWallsBelow = 12.0f;
constexpr float kWallsAbove = 18.0f;

/// Keeps the given points and puts more between them, on straight lines or on a curve through all of them.
std::vector<Vec2> Resample(const std::vector<Vec2>& corners, float step, bool smooth, bool closed) {
    const int count = static_cast<int>(corners.size());
    // The curve asks for one corner before and two after `i`. Of four corners, index -1 means the
    // last on a closed line and the first on an open one, where the end point is repeated.
    const auto corner = [&](int index) {
        return corners[static_cast<std::size_t>(closed ? (index + count) % count : std::clamp(index, 0, count - 1))];
    };
    std::vector<Vec2> line{corners.front()};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Rounding up keeps straight pieces no longer than `step`: a length of 1 with a step of
        // 0.3 gives 4 pieces of 0.25. Two equal corners give no steps, so the repeat vanishes and
        // nothing is divided by zero.
        const int steps = Engine::CeilToInt(glm::distance(corner(i), corner(i + 1)) / step);
        // Starts at 1 because the piece's first point is already in the line, and ends at t = 1,
        // on the next corner. A closed line therefore ends with its first point again.
        for (int j = 1; j <= steps; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(steps);
            line.push_back(smooth ? glm::catmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2), t)
                                  : glm::mix(corner(i), corner(i + 1), t));
        }
    }
    return line;
}

float TakeStep(SourceObject& entry) {
    const float step = entry.TakeNumber("step").value_or(kDefaultStep);
    if (step < kLeastStep) entry.Fail(fmt::format("step: expected at least {}", kLeastStep));
    return step;
}

std::vector<Vec2> TakeLine(SourceObject& entry) {
    const std::vector<Vec2> corners = entry.TakePoints("line");
    const float step = TakeStep(entry);
    const bool smooth = entry.TakeFlag("smooth");
    std::vector<Vec2> line = Resample(corners, step, smooth, entry.TakeFlag("closed"));
    // Corners that all coincide leave a single point here, however many were given.
    if (line.size() < 2) entry.Fail("line: expected at least two different points");
    return line;
}

Side TakeSide(const LevelDraft& level, SourceObject& entry, const std::string& key) {
    const auto side = entry.TakeText(key);
    if (side != "left" && side != "right") entry.Fail(fmt::format(R"({}: expected "left" or "right")", key));
    // TakePlaces uses `level.shaft` without a check of its own once this has passed.
    if (!level.shaft) entry.Fail(fmt::format("{}: the level has no shaft", key));
    return side == "left" ? Side::Left : Side::Right;
}

/// One copy of `model` for each place that its entry names.
std::vector<Placement> TakePlaces(const LevelDraft& level, Placement model, SourceObject& entry) {
    std::vector<Placement> copies;
    if (entry.Has("on")) {
        const Side side = TakeSide(level, entry, "on");
        const float inset = entry.TakeNumber("inset").value_or(0.0f);
        for (const float y : entry.TakeNumbers("y")) {
            copies.push_back(model);
            copies.back().position = level.shaft->Point(side, y, inset);
            // The wall's turn is added to the entry's own `turn`. A normal at 90 degrees adds
            // nothing, and one at 0 adds -90.
            copies.back().rotation += Engine::AngleOf(level.shaft->Normal(side, y)) - 90.0f;
        }
    } else if (entry.Has("along")) {
        const Side side = TakeSide(level, entry, "along");
        const float inset = entry.TakeNumber("inset").value_or(0.0f);
        const float step = TakeStep(entry);
        for (const Vec2& span : entry.TakePoints("y")) {
            if (span.x >= span.y) entry.Fail("y: expected [from, to], rising");
            copies.push_back(model);
            copies.back().SetLine(level.shaft->Line(side, span.x, span.y, inset, step));
        }
    } else if (entry.Has("at")) {
        // With "at", the line is measured from each position and is not centred: a line from (0,0)
        // to (2,0) at (5,1) starts at (5,1). A "line" alone is in the level's space and gets its
        // position from SetLine.
        if (entry.Has("line")) model.points = TakeLine(entry);
        for (const Vec2& position : entry.TakePoints("at")) {
            copies.push_back(model);
            copies.back().position = position;
        }
    } else if (entry.Has("line")) {
        model.SetLine(TakeLine(entry));
        copies.push_back(model);
    }
    if (copies.empty()) entry.Fail(R"(expected "at", "line", or "on" or "along" with "y")");
    return copies;
}

void ReadEntry(LevelDraft& level, SourceObject entry) {
    Placement model;
    model.kind = entry.TakeText("kind").value_or("");
    if (model.kind.empty()) entry.Fail(R"(expected a "kind")");
    model.name = entry.TakeText("name").value_or("");
    model.rotation = entry.TakeNumber("turn").value_or(0.0f);
    if (const std::vector<float> size = entry.TakeNumbers("size"); !size.empty()) {
        // One number serves both axes: [2] gives (2, 2) and [2, 3] gives (2, 3). The product below
        // is 0 when either is, while negative sizes pass.
        model.scale = {size.front(), size.back()};
        if (size.size() > 2 || model.scale.x * model.scale.y == 0.0f) entry.Fail("size: expected n or [x, y], not 0");
    }
    if (const auto seed = entry.TakeNumber("seed")) model.seed = Engine::ToInt(*seed);
    model.tuning = entry.Take("tune").value_or(Json::object());
    if (!model.tuning.is_object()) entry.Fail("tune: expected an object");
    model.fields = entry.TakeFields();

    std::vector<Placement> copies = TakePlaces(level, model, entry);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Copies are numbered from 1, so "gate" at three places becomes gate1, gate2 and gate3,
        // and references must use those names. A single copy keeps the plain name.
        if (copies.size() > 1 && !model.name.empty()) copies[i].name += std::to_string(i + 1);
        // Copied only after TakePlaces has taken its keys, so that each placement carries just
        // those that a rule may still want.
        copies[i].source = entry;
        level.placements.push_back(std::move(copies[i]));
    }
}

/// A key whose value is a list of rows of `columns` values, the first of them a rising height.
Json TakeRows(SourceObject& source, const std::string& key, std::size_t columns, std::string_view form) {
    Json rows = source.Take(key).value_or(Json::array());
    float below = -Engine::kMaxFloat;
    for (const Json& row : rows) {
        // The shape is tested before `row[0]` is touched. Heights must strictly rise, so a
        // repeated one fails; ThemeAt depends on this order.
        if (!row.is_array() || row.size() != columns || source.Number(row[0], key) <= below) {
            source.Fail(fmt::format("{}: expected rows of {} in rising height, not {}", key, form, row.dump()));
        }
        below = row[0].get<float>();
    }
    return rows;
}

void ReadShaft(LevelDraft& level, float exitHeight) {
    SourceObject& source = level.source;
    std::vector<Shaft::Row> rows;
    for (const Json& row : TakeRows(source, "shaft", 3, "[height, centre, width]")) {
        rows.push_back({row[0].get<float>(), source.Number(row[1], "shaft"), source.Number(row[2], "shaft")});
        if (rows.back().width <= 0.0f) source.Fail(fmt::format("shaft: expected a width above zero in {}", row.dump()));
    }
    // Without rows the level has no shaft, and "roughness" stays in the source as a key that
    // nobody has taken.
    if (rows.empty()) return;
    // With the last row at 50 and the exit height at 60, the walls end at 78. Below, a first row
    // at 5 still puts the bottom at -12, since 0 is the highest start that counts.
    const float top = std::max(rows.back().y, exitHeight) + kWallsAbove;
    const float roughness = source.TakeNumber("roughness").value_or(kDefaultRoughness);
    level.shaft.emplace(rows, std::min(rows.front().y, 0.0f) - kWallsBelow, top, roughness, level.SeedFor("walls"));
}

/// The shaft and the exit are read together: the walls reach past the exit, which lies midway between them.
void ReadShaftAndExit(LevelDraft& level) {
    const auto value = level.source.Take("exit");
    if (!value) {
        ReadShaft(level, 0.0f);
        return;
    }
    // A bare number is short for an object with only a height: 40 is read as {"y": 40}.
    SourceObject exit(value->is_object() ? *value : Json{{"y", *value}}, "exit");
    level.exitY = exit.TakeNumber("y");
    if (!level.exitY) exit.Fail(R"(expected a "y")");
    const Json fields = exit.TakeFields();
    // The player's target counts as part of the exit's height: an exit at 40 with a target of 6
    // asks for walls up to at least 64. The value also stays in `fields` as an override.
    ReadShaft(level, *level.exitY + exit.Number(fields.value("_playerYTarget", Json(0)), "_playerYTarget"));

    Placement& placement = level.Add("Exit", {level.shaft ? level.shaft->CentreX(*level.exitY) : 0.0f, *level.exitY});
    placement.name = "exit";
    placement.fields = fields;
    placement.source = exit;
}

}

LevelDraft ReadLevel(const SourceFile& file) {
    LevelDraft level;
    level.file = &file;
    SourceObject& source = level.source = SourceObject(file.ReadJson(), "");
    // The draft has no id yet, so the fallback depends on the file's name alone, and renaming the
    // file changes it.
    level.id = source.TakeText("id").value_or(level.IdFor(file.name));
    if (level.id.size() != 11 || level.id.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        source.Fail("id: expected eleven hexadecimal digits in upper case");
    }
    level.theme = source.TakeText("theme").value_or("");
    for (const Json& row : TakeRows(source, "bands", 2, "[height, theme]")) {
        level.bands.push_back({row[0].get<float>(), row[1].is_string() ? row[1].get<std::string>() : row[1].dump()});
    }
    level.autoRestartY = source.TakeNumber("autoRestartY");
    ReadShaftAndExit(level);

    const Json entries = source.Take("place").value_or(Json::array());
    if (!entries.is_array()) source.Fail("place: expected a list");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only looks at the kind, to label error messages; ReadEntry still takes it from the
        // entry.
        const Json kind = entries[i].is_object() ? entries[i].value("kind", Json("?")) : Json("?");
        ReadEntry(level, SourceObject(entries[i], fmt::format("place[{}] {}", i, kind.dump())));
    }
    return level;
}

}
