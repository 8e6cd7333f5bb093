#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>

#include "bake/Baker.h"
#include "bake/art/Drawing.h"
#include "engine/core/Log.h"

namespace Bake {

using namespace Engine;

namespace {

/// The largest texture that every OpenGL ES 3.0 device takes.
constexpr int kPageSide = 2048;
/// Sprites lie on this grid with this much round them, so that they stay apart down to the smallest mipmap level.
constexpr int kCell = 8;

struct Art {
    const SourceFile* file = nullptr;
    Drawing drawing;
    Bitmap padded;
};

int CellsFor(int texels) {
    return (texels + kCell - 1) / kCell;
}

/// Adds a texture asset and its picture.
void AddTexture(Baker& baker, const SourceFile& source, const std::string& name, Json data, const Bitmap& picture) {
    const std::string file = fmt::format("{}.{}.png", name, data["type"].get<std::string>());
    const std::string_view texels(reinterpret_cast<const char*>(picture.data()),
                                  sizeof(Pixel) * static_cast<std::size_t>(picture.width() * picture.height()));
    const std::string png =
        baker.Cached({"png 2", std::to_string(picture.width()), texels}, [&] { return picture.ToPng(); });
    baker.AddBundleFile(source.bundle, file, png);
    data["_file"] = file;
    data["_filter"] = "Mipmaps";
    baker.AddAsset(source.bundle, name, std::move(data), source.path);
}

void AddSprite(Baker& baker, const Art& art, const std::string& atlas, const Bitmap& page, Int2 corner) {
    const Drawing& drawing = art.drawing;
    Json outline = Json::array();
    for (const Vec2& point : drawing.Outline()) outline.push_back({point.x, point.y});
    const Json sprite = {
        {"type", "Sprite"},
        {"_atlas", atlas},
        {"_atlasSize", {page.width(), page.height()}},
        {"_textureRect", {corner.x + kCell, corner.y + kCell, drawing.pixels.width(), drawing.pixels.height()}},
        {"_pivot", {drawing.pivot.x, drawing.pivot.y}},
        {"_pixelsPerUnit", drawing.pixelsPerUnit},
        {"_border", {drawing.border.x, drawing.border.y, drawing.border.z, drawing.border.w}},
        {"_vertices", outline},
    };
    baker.AddAsset(art.file->bundle, art.file->name, sprite, art.file->path);
}

/// Puts as many of the sprites as fit on one page, and returns the rest.
std::vector<const Art*> AddAtlas(Baker& baker, const std::string& name, const std::vector<const Art*>& sprites) {
    std::vector<stbrp_rect> places;
    for (const Art* art : sprites)
        places.push_back({.w = CellsFor(art->padded.width()), .h = CellsFor(art->padded.height())});
    std::vector<stbrp_node> nodes(CellsFor(kPageSide));
    stbrp_context packer;
    stbrp_init_target(&packer, CellsFor(kPageSide), CellsFor(kPageSide), nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()));

    Int2 used(0);
    for (const stbrp_rect& place : places) {
        if (place.was_packed) used = glm::max(used, Int2(place.x + place.w, place.y + place.h));
    }
    Bitmap page(used.x * kCell, used.y * kCell);
    std::vector<const Art*> rest;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!places[i].was_packed) {
            rest.push_back(sprites[i]);
            continue;
        }
        const Int2 corner = Int2(places[i].x, places[i].y) * kCell;
        page.Paste(corner.x, corner.y, sprites[i]->padded);
        AddSprite(baker, *sprites[i], name, page, corner);
    }
    AddTexture(baker, *sprites.front()->file, name, {{"type", "SpriteAtlas"}}, page);
    return rest;
}

/// Turns each SVG file into a sprite of its bundle's atlas, or into a texture of its own.
void BakeArt(Baker& baker) {
    const std::vector<const SourceFile*> files = baker.Claim(".svg");
    std::map<std::string, Art> sprites;
    for (const SourceFile* file : files) sprites[file->path];

    baker.ForEach(files, [&](const SourceFile& file) {
        Drawing drawing = Drawing::FromSvg(file.Read(), baker);
        Bitmap padded = drawing.Padded(drawing.IsSprite() ? kCell : 0);
        if (std::max(padded.width(), padded.height()) > kPageSide)
            throw Error("too large for an atlas; lower data-resolution");
        if (drawing.IsSprite()) {
            sprites.at(file.path) = {&file, std::move(drawing), std::move(padded)};
        } else {
            const bool repeat = drawing.use == Drawing::Use::RepeatingTexture;
            AddTexture(baker, file, file.name, {{"type", "Texture"}, {"_repeat", repeat}}, padded);
        }
    });

    // A page is held with two channels only while all of it is grey, so coloured sprites have pages of their own.
    std::map<std::pair<std::string, bool>, std::vector<const Art*>> groups;
    for (const auto& [path, art] : sprites) {
        if (art.file) groups[{art.file->bundle, !art.padded.IsGrey()}].push_back(&art);
    }
    for (auto& [group, waiting] : groups) {
        const auto& [bundle, coloured] = group;
        for (int page = 1; !waiting.empty(); ++page) {
            const std::string name =
                coloured ? fmt::format("{}-colour-{}", bundle, page) : fmt::format("{}-{}", bundle, page);
            waiting = AddAtlas(baker, name, waiting);
        }
    }
}

const Step kStep("art", Stage::Convert, BakeArt);

}

}
