#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <tuple>

#include "engine/data/Assets.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PngReader.h"

namespace Engine {

ENGINE_REGISTER(Texture, "Texture");

namespace {

/// In smaller levels the padding between the sprites of an atlas would no longer keep them apart.
constexpr int kMipmapLevels = 4;
constexpr int kBandRows = 32;

void UploadRows(int first, int count, int width, const Pixel* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Fills the bound texture a band at a time. Decoding an atlas whole would take twice its memory, and longer.
void UploadPng(const std::string& name, std::string_view bytes) try {
    PngReader reader(bytes);
    Bitmap band;
    for (int top = reader.height(); top > 0; top -= band.height()) {
        if (const int rows = std::min(top, kBandRows); rows != band.height()) band = Bitmap(reader.width(), rows);
        reader.Read(band);
        UploadRows(top - band.height(), band.height(), band.width(), band.data());
    }
} catch (const Error& error) {
    Log::Error("[Texture] {}: {}", name, error.what());
}

}

Texture::Texture(Bitmap bitmap, Filter filter) : _filter(filter) {
    setBitmap(std::move(bitmap));
}

void Texture::OnLoaded(const Reader& reader) {
    if (!reader.context().source) reader.Fail("a texture can only come from a bundle");
    _encoded = reader.context().source->ReadFile(_file);
    try {
        std::tie(_width, _height) = Bitmap::SizeOfPng(_encoded);
    } catch (const Error& error) {
        reader.Fail(fmt::format("{}: {}", _file, error.what()));
    }
}

const Bitmap& Texture::bitmap() {
    if (!_encoded.empty()) {
        try {
            setBitmap(Bitmap::FromPng(_encoded));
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
    _encoded = std::string();
    _bitmap = {};
    _changedRowsBegin = _changedRowsEnd = 0;
    _gpu.Release();
}

void Texture::Write(int x, int y, const Bitmap& part) {
    bitmap();
    _bitmap.Paste(x, y, part);
    _changedRowsBegin = _changedRowsBegin == _changedRowsEnd ? y : std::min(_changedRowsBegin, y);
    _changedRowsEnd = std::max(_changedRowsEnd, y + part.height());
}

void Texture::Bind() {
    const bool isNew = _gpu.Ensure();
    glBindTexture(GL_TEXTURE_2D, _gpu.name());
    if (isNew) {
        SetSampling();
        // All levels at once: a texture that gains them later is made anew and copied.
        const Int2 size = glm::max(Int2(_width, _height), 1);
        const int possible = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
        const int levels = _filter == Filter::Mipmaps ? std::min(kMipmapLevels, possible) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        if (!_encoded.empty()) UploadPng(_file, _encoded);
        if (!_bitmap.IsEmpty()) UploadRows(0, _height, _width, _bitmap.data());
    } else if (_changedRowsBegin < _changedRowsEnd) {
        UploadRows(_changedRowsBegin, _changedRowsEnd - _changedRowsBegin, _width, &_bitmap.At(0, _changedRowsBegin));
    } else {
        return;
    }
    _changedRowsBegin = _changedRowsEnd = 0;
    if (_filter == Filter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
