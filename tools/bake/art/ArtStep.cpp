#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <iterator>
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
/// A source-only asset: `{"type": "SpriteCopy", "of": "builtin/art/Circle.svg"}` packs that file's picture once more,
/// into the atlas of the copy's own bundle, as a sprite of the copy's name. So art of the world that uses a plain shape
/// of the interface draws from the same page as the rest of the world.
constexpr std::string_view kCopyType = "SpriteCopy";
constexpr const char* kCopyOf = "of";
/// Art belongs to a bundle. The program's icon, beside these, is for the desktop.
constexpr std::string_view kBundleFolders[] = {"builtin", "common", "levels", "themes"};

struct Art {
    const SourceFile* file = nullptr;
    Drawing drawing;
    Bitmap padded;
};

/// A sprite of an atlas: the art of its own file, or a copy of another bundle's for the art of this one.
struct Placed {
    const Art* art = nullptr;
    std::string bundle;
    std::string name;
    std::string source;
};

int CellsFor(int texels) {
    return (texels + kCell - 1) / kCell;
}

/// Adds a texture asset and its picture.
void AddTexture(Baker& baker, const std::string& bundle, const std::string& source, const std::string& name, Json data,
                const Bitmap& picture) {
    const std::string file = fmt::format("{}.{}.png", name, data["type"].get<std::string>());
    const std::string_view texels(reinterpret_cast<const char*>(picture.data()),
                                  sizeof(Pixel) * static_cast<std::size_t>(picture.width() * picture.height()));
    const std::string png =
        baker.Cached({"png 2", std::to_string(picture.width()), texels}, [&] { return picture.ToPng(); });
    baker.AddBundleFile(bundle, file, png);
    data["_file"] = file;
    data["_filter"] = "Mipmaps";
    baker.AddAsset(bundle, name, std::move(data), source);
}

void AddSprite(Baker& baker, const Placed& placed, const std::string& atlas, const Bitmap& page, Int2 corner) {
    const Drawing& drawing = placed.art->drawing;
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
    baker.AddAsset(placed.bundle, placed.name, sprite, placed.source);
}

/// Puts as many of the sprites as fit on one page, and returns the rest.
std::vector<const Placed*> AddAtlas(Baker& baker, const std::string& name, const std::vector<const Placed*>& sprites) {
    std::vector<stbrp_rect> places;
    for (const Placed* placed : sprites) {
        const Bitmap& padded = placed->art->padded;
        places.push_back({.w = CellsFor(padded.width()), .h = CellsFor(padded.height())});
    }
    std::vector<stbrp_node> nodes(CellsFor(kPageSide));
    stbrp_context packer;
    stbrp_init_target(&packer, CellsFor(kPageSide), CellsFor(kPageSide), nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()));

    Int2 used(0);
    for (const stbrp_rect& place : places) {
        if (place.was_packed) used = glm::max(used, Int2(place.x + place.w, place.y + place.h));
    }
    Bitmap page(used.x * kCell, used.y * kCell);
    std::vector<const Placed*> rest;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!places[i].was_packed) {
            rest.push_back(sprites[i]);
            continue;
        }
        const Int2 corner = Int2(places[i].x, places[i].y) * kCell;
        page.Paste(corner.x, corner.y, sprites[i]->art->padded);
        AddSprite(baker, *sprites[i], name, page, corner);
    }
    const Placed& first = *sprites.front();
    AddTexture(baker, first.bundle, first.source, name, {{"type", "SpriteAtlas"}}, page);
    return rest;
}

/// Turns each SVG file of a bundle's folder into a sprite of its bundle's atlas, or into a texture of its own.
void BakeArt(Baker& baker) {
    std::vector<const SourceFile*> files;
    for (const std::string_view folder : kBundleFolders)
        std::ranges::copy(baker.Claim(".svg", folder), std::back_inserter(files));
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
            AddTexture(baker, file.bundle, file.path, file.name, {{"type", "Texture"}, {"_repeat", repeat}}, padded);
        }
    });

    std::vector<Placed> placed;
    for (const auto& [path, art] : sprites) {
        if (art.file) placed.push_back({&art, art.file->bundle, art.file->name, path});
    }
    for (const AssetDraft* copy : baker.Assets(kCopyType)) {
        baker.Try(copy->source, [&] {
            const auto from = copy->data.find(kCopyOf);
            const std::string path = from != copy->data.end() && from->is_string() ? from->get<std::string>() : "";
            const auto found = sprites.find(path);
            if (found == sprites.end() || !found->second.file) {
                throw Error("\"{}\" names no sprite's file, such as \"builtin/art/Circle.svg\"", kCopyOf);
            }
            placed.push_back({&found->second, copy->bundle, copy->name, copy->source});
        });
        baker.RemoveAsset(*copy);
    }

    // A page is held with two channels only while all of it is grey, so coloured sprites have pages of their own.
    std::map<std::pair<std::string, bool>, std::vector<const Placed*>> groups;
    for (const Placed& sprite : placed) groups[{sprite.bundle, !sprite.art->padded.IsGrey()}].push_back(&sprite);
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
