#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <tuple>

#include "engine/data/Assets.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mipmaps.h"
#include "engine/graphics/PngReader.h"

namespace Engine {

ENGINE_REGISTER(Texture, "Texture");

namespace {

/// In smaller levels the padding between the sprites of an atlas would no longer keep them apart.
constexpr int kMipmapLevels = 4;
/// A multiple of the rows that the smallest level halves, so that every band makes whole rows of it.
constexpr int kBandRows = 32;
static_assert(kBandRows % (1 << (kMipmapLevels - 1)) == 0);

/// Sends rows of the largest level of the bound texture, and the rows of the smaller levels that they make. The
/// driver's own mipmaps take several times as long as decoding the picture without a GPU.
void UploadRows(const TexelRows& rows, int levels) {
    const GLenum format = rows.channels == 1 ? GL_RED : rows.channels == PngReader::kGreyChannels ? GL_RG : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::array<std::vector<std::uint8_t>, 2> smaller;
    TexelRows level = rows;
    for (int i = 0;; ++i) {
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, level.first, level.size.x, level.count(), format, GL_UNSIGNED_BYTE,
                        level.bytes.data());
        if (i + 1 >= levels) break;
        level = HalveRows(level, smaller[i % 2]);
    }
}

TexelRows RowsOf(Int2 size, int channels, const std::uint8_t* bytes, int first, int count) {
    const std::size_t width = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(channels);
    return {size,
            channels,
            first,
            {bytes + width * static_cast<std::size_t>(first), width * static_cast<std::size_t>(count)}};
}

}

Texture::Texture(Bitmap bitmap, Filter filter) : _filter(filter) {
    setBitmap(std::move(bitmap));
}

Texture::Texture(AlphaOnly size) {
    Allocate(size.width, size.height);
    _alphas.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
}

void Texture::OnLoaded(const Reader& reader) {
    if (!reader.context().source) reader.Fail("a texture can only come from a bundle");
    // The bundle keeps the file, so a copy here would hold it twice.
    _source = reader.context().source;
    const SharedBytes encoded = _source->ShareFile(_file);
    try {
        std::tie(_width, _height) = Bitmap::SizeOfPng(*encoded);
    } catch (const Error& error) {
        reader.Fail(fmt::format("{}: {}", _file, error.what()));
    }
}

const Bitmap& Texture::bitmap() {
    if (_source) {
        try {
            setBitmap(Bitmap::FromPng(*_source->ShareFile(_file)));
        } catch (const Error& error) {
            Log::Error("[Texture] {}: {}", _file, error.what());
            setBitmap(Bitmap(_width, _height));
        }
    }
    return _bitmap;
}

void Texture::setBitmap(Bitmap bitmap) {
    Allocate(bitmap.width(), bitmap.height());
    _bitmap = std::move(bitmap);
}

void Texture::Allocate(int width, int height) {
    _width = width;
    _height = height;
    _source = nullptr;
    _bitmap = {};
    _alphas = {};
    _changedRowsBegin = _changedRowsEnd = 0;
    _gpu.Release();
}

void Texture::Write(int x, int y, const Bitmap& part) {
    bitmap();
    _bitmap.Paste(x, y, part);
    MarkChanged(y, y + part.height());
}

void Texture::WriteAlphas(Int2 corner, Int2 size, std::span<const std::uint8_t> alphas) {
    const auto count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    if (_alphas.empty() || glm::any(glm::lessThan(corner, Int2(0))) || glm::any(glm::lessThan(size, Int2(0))) ||
        size.x > _width - corner.x || size.y > _height - corner.y || alphas.size() != count) {
        throw Error("alphas do not fit where they are written");
    }
    for (int row = 0; row < size.y; ++row) {
        const auto from = static_cast<std::size_t>(row) * static_cast<std::size_t>(size.x);
        const auto to = static_cast<std::size_t>(corner.y + row) * static_cast<std::size_t>(_width) +
                        static_cast<std::size_t>(corner.x);
        std::copy_n(alphas.begin() + static_cast<std::ptrdiff_t>(from), size.x,
                    _alphas.begin() + static_cast<std::ptrdiff_t>(to));
    }
    MarkChanged(corner.y, corner.y + size.y);
}

void Texture::MarkChanged(int firstRow, int endRow) {
    _changedRowsBegin = _changedRowsBegin == _changedRowsEnd ? firstRow : std::min(_changedRowsBegin, firstRow);
    _changedRowsEnd = std::max(_changedRowsEnd, endRow);
}

void Texture::Bind() {
    const bool isNew = _gpu.Ensure();
    glBindTexture(GL_TEXTURE_2D, _gpu.name());
    if (isNew) {
        SetSampling();
        if (_source) {
            UploadPng();
        } else {
            Store(_alphas.empty() ? sizeof(Pixel) : 1);
            if (!_bitmap.IsEmpty() || !_alphas.empty()) UploadRows(Rows(0, _height), levels());
        }
    } else if (_changedRowsBegin < _changedRowsEnd) {
        // Whole rows of the smallest level, so that the smaller levels are made as when the picture was sent whole.
        const int step = 1 << (levels() - 1);
        const int first = _changedRowsBegin / step * step;
        const int end = std::min(_height, (_changedRowsEnd + step - 1) / step * step);
        UploadRows(Rows(first, end - first), levels());
    }
    _changedRowsBegin = _changedRowsEnd = 0;
}

int Texture::levels() const {
    const int side = std::max({_width, _height, 1});
    const int possible = static_cast<int>(std::bit_width(static_cast<unsigned>(side)));
    return _filter == Filter::Mipmaps ? std::min(kMipmapLevels, possible) : 1;
}

TexelRows Texture::Rows(int first, int count) const {
    if (!_alphas.empty()) return RowsOf({_width, _height}, 1, _alphas.data(), first, count);
    return RowsOf({_width, _height}, sizeof(Pixel), &_bitmap.data()->r, first, count);
}

void Texture::Store(int channels) const {
    // All levels at once: a texture that gains them later is made anew and copied.
    const Int2 size = glm::max(Int2(_width, _height), 1);
    const GLenum format = channels == 1 ? GL_R8 : channels == PngReader::kGreyChannels ? GL_RG8 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, levels(), format, size.x, size.y);
    // Grey art in half the memory, and alpha alone in a quarter, both read as before.
    if (channels == PngReader::kGreyChannels) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_GREEN);
    } else if (channels == 1) {
        for (const GLenum colour : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, colour, GL_ZERO);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void Texture::UploadPng() {
    SharedBytes encoded;
    std::optional<PngReader> reader;
    try {
        encoded = _source->ShareFile(_file);
        reader.emplace(*encoded, PngReader::Texels::GreyKept, PngReader::Checksums::Skip);
    } catch (const Error& error) {
        Log::Error("[Texture] {}: {}", _file, error.what());
        Store(sizeof(Pixel));
        return;
    }
    Store(reader->channels());
    // A band at a time, from the top: decoding an atlas whole would take twice its memory, and longer. Every band
    // starts at a multiple of its height, for the smaller levels.
    const std::size_t stride = static_cast<std::size_t>(_width) * static_cast<std::size_t>(reader->channels());
    std::vector<std::uint8_t> band;
    try {
        for (int first = (_height - 1) / kBandRows * kBandRows, end = _height; end > 0;
             end = first, first -= kBandRows) {
            band.resize(stride * static_cast<std::size_t>(end - first));
            reader->Read(band);
            UploadRows({{_width, _height}, reader->channels(), first, band}, levels());
        }
    } catch (const Error& error) {
        Log::Error("[Texture] {}: {}", _file, error.what());
    }
}

void Texture::SetSampling() const {
    const GLint magnify = _filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = _repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // One level, not a blend of two: that halves the cost without a GPU, and flat art does not show the step.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _filter == Filter::Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

RenderTexture::RenderTexture(int width, int height) {
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == this->width() && height == this->height()) return;
    _framebuffer.Release();
    Allocate(width, height);
}

void RenderTexture::BindAsTarget() {
    const bool isNew = _framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    if (!isNew) return;
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuName(), 0);
}

Bitmap RenderTexture::ReadPixels() {
    if (!Graphics::HasDevice()) return {};
    Bitmap pixels(width(), height());
    BindAsTarget();
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}
