/*
 * Bakes each theme file into four LevelTheme assets and paints one palette picture, in which each
 * variant has a block of rows, one for each group. A variant's inks are settled first; every
 * group's gradient is then made from them, painted across its row and also written to the asset as
 * colours. The row counter in BakeThemes ties picture and assets together: BakeVariant starts
 * painting at that row and stores it as the asset's offset. Groups that a theme does not define
 * itself come from the shared groups file.
 */
#include <array>
#include <map>

#include "bake/Baker.h"
#include "engine/core/Gradient.h"
#include "engine/data/Codec.h"
#include "engine/graphics/Bitmap.h"
#include "game/level/ThemeGroup.h"

namespace Bake {

using namespace Engine;
using Pelmo::Game::Level::kThemeGroupCount;
using Pelmo::Game::Level::ThemeGroup;

namespace {

constexpr std::string_view kGroupsFile = "themes/groups.json";
constexpr std::string_view kPaletteName = "ThemePalette";
constexpr std::string_view kPaletteBundle = "common";
/// One texel for each grey, so that shaders need no filtering.
constexpr int kPaletteWidth = 256;
/// How far a lone ink is mixed with the walls' for its shade, and with white for its highlight.
constexpr float kShadeMix = 0.4f;
constexpr float kHighlightMix = 0.55f;

using Inks = std::map<std::string, Color>;

struct Variant {
    bool hard;
    bool colourBlind;

    // A theme "Forest" with both flags gives "ForestHardColourBlind"; with neither it keeps the
    // plain name.
    std::string NameFor(const std::string& theme) const {
        return theme + (hard ? "Hard" : "") + (colourBlind ? "ColourBlind" : "");
    }
};

constexpr std::array<Variant, 4> kVariants{{{false, false}, {false, true}, {true, false}, {true, true}}};
constexpr int kRowsPerFile = static_cast<int>(kVariants.size()) * kThemeGroupCount;

void ExpectOnlyKeys(const Reader& reader, std::string_view what, std::span<const std::string_view> known) {
    reader.ForEachMember([&](const std::string& key, const Reader&) {
        if (std::ranges::find(known, key) == known.end()) FailUnknownName(reader, what, key, known);
    });
}

Color InkNamed(const Inks& inks, const std::string& name, const Reader& place) {
    const auto ink = inks.find(name);
    if (ink == inks.end()) place.Fail(fmt::format("a theme has no ink \"{}\"", name));
    return ink->second;
}

Inks InksOf(const Reader& theme, Variant variant) {
    Inks inks = theme.Get("inks").As<Inks>();
    const auto replace = [&](std::string_view key) {
        theme.Get(key).ForEachMember([&](const std::string& name, const Reader& ink) {
            // Called for its check alone: an override has to name an ink of the base list, so a
            // misspelt name fails instead of adding a new ink.
            InkNamed(inks, name, ink);
            inks[name] = ink.As<Color>();
        });
    };
    if (variant.hard) replace("hard");
    // The later replacement wins. Hard and colour-blind together means the base inks, then "hard",
    // then "hardColourBlind"; the "colourBlind" list plays no part there.
    if (variant.colourBlind) replace(variant.hard ? "hardColourBlind" : "colourBlind");
    return inks;
}

Gradient GradientOf(const Reader& group, const Inks& inks) {
    if (group.IsString()) {
        const Color ink = InkNamed(inks, group.AsString(), group);
        // A lone name gives shade, ink and highlight. For a channel at 0.5 with the wall at 0.1,
        // the shade is 0.5 + 0.4 * (0.1 - 0.5) = 0.34 and the highlight 0.5 + 0.55 * 0.5 = 0.775.
        return {{Lerp(ink, InkNamed(inks, "wall", group), kShadeMix), ink, Lerp(ink, Color(1.0f), kHighlightMix)}};
    }
    Gradient gradient;
    for (const std::string& name : group.As<std::array<std::string, 3>>())
        gradient.colors.push_back(InkNamed(inks, name, group));
    return gradient;
}

/// Paints the variant's rows of the palette, and returns its asset.
Json BakeVariant(const SourceFile& file, const Reader& theme, const Reader& groups, Variant variant, Bitmap& palette,
                 int firstRow) {
    Json asset = {
        {"type", "LevelTheme"},
        {"_group", file.name},
        {"_decorationSet", file.name},
        {"_colorTexture", kPaletteName},
        {"_colorTextureRowOffset", firstRow},
        {"_colorTextureRowCount", palette.height()},
        {"_contentBundles", {file.bundle}},
        {"_hardModeTheme", Variant{true, variant.colourBlind}.NameFor(file.name)},
        {"_colourBlindTheme", Variant{variant.hard, true}.NameFor(file.name)},
    };
    // Merged after the generated fields, so a theme's own value replaces one of the same name. The
    // hard fields come last and win over both.
    asset.update(theme.Get("fields").json());
    if (variant.hard) asset.update(theme.Get("hardFields").json());

    const Inks inks = InksOf(theme, variant);
    const std::optional<Reader> ownGroups = theme.Find("groups");
    int row = firstRow;
    for (const std::string_view name : EnumTable::Of<ThemeGroup>().names) {
        // The choice is made group by group, so a theme may redefine a single group and share the
        // rest. The inks are the theme's own in either case.
        const Gradient gradient =
            GradientOf(ownGroups && ownGroups->Find(name) ? ownGroups->Get(name) : groups.Get(name), inks);
        for (int x = 0; x < kPaletteWidth; ++x)
            palette.At(x, row) = Pixel::From(gradient.Evaluate(static_cast<float>(x) / kPaletteWidth));
        ++row;

        asset["_keys"].push_back(name);
        Json& colors = asset["_colors"].emplace_back();
        for (const Color& color : gradient.colors) colors.push_back({color.r, color.g, color.b, color.a});
    }
    return asset;
}

/// Turns each theme file into a theme and its three variants, and paints the palette that they all share.
void BakeThemes(Baker& baker) {
    const std::vector<const SourceFile*> files = baker.Claim(".theme.json");
    // Claimed before the early return, so the groups file is claimed even when there are no
    // themes.
    const SourceFile* groupsFile = baker.ClaimFile(kGroupsFile);
    if (files.empty()) return;
    if (!groupsFile) throw Error("themes need {}", kGroupsFile);
    const Json groupsJson = groupsFile->ReadJson();
    ReadContext groupsContext{groupsFile->path};
    const Reader groups(groupsJson, groupsContext);
    const std::vector<std::string_view>& groupNames = EnumTable::Of<ThemeGroup>().names;
    ExpectOnlyKeys(groups, "group", groupNames);

    Bitmap palette(kPaletteWidth, static_cast<int>(files.size()) * kRowsPerFile);
    int row = 0;
    for (const SourceFile* file : files) {
        baker.Try(file->path, [&] {
            const Json json = file->ReadJson();
            ReadContext context{file->path};
            const Reader theme(json, context);
            constexpr std::array<std::string_view, 7> kKeys{"inks",   "colourBlind", "hard",      "hardColourBlind",
                                                            "groups", "fields",      "hardFields"};
            ExpectOnlyKeys(theme, "key", kKeys);
            if (const auto ownGroups = theme.Find("groups")) ExpectOnlyKeys(*ownGroups, "group", groupNames);
            for (const Variant variant : kVariants) {
                baker.AddAsset(file->bundle, variant.NameFor(file->name),
                               BakeVariant(*file, theme, groups, variant, palette, row), file->path);
                // Has to equal the number of rows that BakeVariant paints, one for each name in
                // the enum table. With six groups, the first file's variants would start at rows
                // 0, 6, 12 and 18, and the next file at 24.
                row += kThemeGroupCount;
            }
        });
    }

    const std::string picture = fmt::format("{}.png", kPaletteName);
    baker.AddBundleFile(std::string(kPaletteBundle), picture, palette.ToPng());
    baker.AddAsset(std::string(kPaletteBundle), std::string(kPaletteName),
                   {{"type", "Texture"}, {"_file", picture}, {"_filter", "Nearest"}}, groupsFile->path);
}

const Step kStep("themes", Stage::Convert, BakeThemes);

}

}
