#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GpuObject.h"

namespace Engine {

/// A picture that shaders read: an asset, or made at run time from a bitmap. (0, 0) is its lower left corner.
class Texture : public Asset {
public:
    enum class Filter {
        Nearest,
        Linear,
        Mipmaps,  ///< Linear, and also smooth when drawn much smaller.
    };
    BOOST_DESCRIBE_NESTED_ENUM(Filter, Nearest, Linear, Mipmaps)

    Texture() = default;
    explicit Texture(Bitmap bitmap, Filter filter = Filter::Linear);

    int width() const { return _width; }
    int height() const { return _height; }

    /// An asset is decoded when this is first called; a damaged one is logged and reads as transparent.
    const Bitmap& bitmap();
    void setBitmap(Bitmap bitmap);
    /// Overwrites the part whose lower left corner is (x, y). Throws when `part` does not fit.
    void Write(int x, int y, const Bitmap& part);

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
    /// Makes room for every level, with 4 channels, or 2 for grey and alpha.
    void Store(int channels) const;
    void UploadPng();

    std::string _file;  ///< A PNG file of the same bundle.
    Filter _filter = Filter::Linear;
    bool _repeat = false;

    int _width = 0;
    int _height = 0;
    std::string _encoded;
    Bitmap _bitmap;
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
