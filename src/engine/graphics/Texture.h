#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Asset.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GpuObject.h"
#include "engine/graphics/Mipmaps.h"

namespace Engine {

class AssetSource;

/// A picture that shaders read: an asset, or made at run time from a bitmap. (0, 0) is its lower left corner.
class Texture : public Asset {
public:
    enum class Filter {
        Nearest,
        Linear,
        Mipmaps,  ///< Linear, and also smooth when drawn much smaller.
    };
    BOOST_DESCRIBE_NESTED_ENUM(Filter, Nearest, Linear, Mipmaps)

    /// The size of a texture made at run time that has only an alpha channel, and reads as black.
    struct AlphaOnly {
        int width = 0;
        int height = 0;
    };

    Texture() = default;
    explicit Texture(Bitmap bitmap, Filter filter = Filter::Linear);
    /// Transparent, and held with a quarter of the memory of a bitmap. Its `bitmap` is empty.
    explicit Texture(AlphaOnly size);

    int width() const { return _width; }
    int height() const { return _height; }

    /// An asset is decoded when this is first called; a damaged one is logged and reads as transparent.
    const Bitmap& bitmap();
    void setBitmap(Bitmap bitmap);
    /// Overwrites the part whose lower left corner is (x, y). Throws when `part` does not fit.
    void Write(int x, int y, const Bitmap& part);
    /// The same for a texture that is `AlphaOnly`, with `size.x` alphas a row, the lowest row first.
    void WriteAlphas(Int2 corner, Int2 size, std::span<const std::uint8_t> alphas);

    /// Binds it to the active texture unit, sending what changed. Needs a context.
    void Bind();

    void OnLoaded(const Reader& reader);

protected:
    /// A size with no picture in memory.
    void Allocate(int width, int height);
    unsigned gpuName() const { return _gpu.name(); }

private:
    int levels() const;
    void SetSampling() const;
    /// Makes room for every level, with 4 channels, 2 for grey and alpha, or 1 for alpha alone.
    void Store(int channels) const;
    void MarkChanged(int firstRow, int endRow);
    /// Rows of the picture in memory, as they are sent.
    TexelRows Rows(int first, int count) const;
    void UploadPng();

    std::string _file;            ///< A PNG file of the same bundle.
    Handle<AssetSource> _source;  ///< Where `_file` is, while its picture is not in memory.
    Filter _filter = Filter::Linear;
    bool _repeat = false;

    int _width = 0;
    int _height = 0;
    Bitmap _bitmap;
    std::vector<std::uint8_t> _alphas;
    GpuObject _gpu{GpuObject::Kind::Texture};
    int _changedRowsBegin = 0;
    int _changedRowsEnd = 0;

    BOOST_DESCRIBE_CLASS(Texture, (Asset), (), (), (_file, _filter, _repeat))
};

/// A texture that a command buffer draws into: RGBA, 8 bits a channel, filtered linearly.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);

    /// A new size loses the picture. Sizes below one pixel count as one.
    void Resize(int width, int height);
    /// Empty with no context.
    Bitmap ReadPixels();
    /// Makes it the target of what is drawn next. Needs a context.
    void BindAsTarget();

private:
    GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
};

}
