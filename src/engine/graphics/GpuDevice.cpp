/*
 * Carries out one draw list per pass on the current OpenGL context. A pass first binds and clears
 * its target and records the view in `_pass`, then has the batches merged, uploads the buffers,
 * compiles programs that are new to it and draws batch by batch. Each batch finds its shader's
 * inputs through `Sources`. The order matters: the upload leaves the instance buffer bound, which
 * the columns of later batches rely on, and `BeginPass` sets the size and origin by which clips
 * are turned into pixels.
 */
#include "engine/graphics/GpuDevice.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <utility>

#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"

namespace Engine {

namespace {

constexpr PropertyId kPropertyViewAxes("_ViewAxes");
constexpr PropertyId kPropertyViewOrigin("_ViewOrigin");
constexpr PropertyId kPropertyScreenSize("_ScreenSize");
constexpr std::uint8_t kOpaque = 255;

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Replaces the whole store of the buffer and leaves the buffer bound. An element array binding is
// kept by the vertex array, so `_layout` has to be bound before the indices are filled.
template <class T>
void Fill(GLenum binding, const GpuObject& buffer, std::span<const T> data) {
    glBindBuffer(binding, buffer.name());
    glBufferData(binding, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

// The attribute reads from whatever buffer is bound to GL_ARRAY_BUFFER at this call. Bytes are
// normalized, so a colour byte of 255 arrives in the shader as 1.0, while floats pass unchanged.
void EnableVertexField(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::PackedVertex),
                          Offset(offset));
}

// Alpha has factors of its own so that coverage adds up in the target: 0.5 painted over 0.5 gives
// 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5. Multiply leaves the target's
// alpha as it was.
void SetBlend(Shader::Blend blend) {
    switch (blend) {
        case Shader::Blend::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Shader::Blend::Add: glBlendFunc(GL_ONE, GL_ONE); break;
        case Shader::Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        case Shader::Blend::Opaque: glDisable(GL_BLEND); return;
    }
    glEnable(GL_BLEND);
}

void SetUniform(const Shader::Input& input, const Vec4& value) {
    switch (input.components) {
        case 1: glUniform1f(input.location, value.x); break;
        case 2: glUniform2f(input.location, value.x, value.y); break;
        case 3: glUniform3f(input.location, value.x, value.y, value.z); break;
        case 4: glUniform4f(input.location, value.x, value.y, value.z, value.w); break;
        default: break;
    }
}

// glGetString gives null on an error, from which no std::string may be made.
std::string DeviceText(GLenum which) {
    const GLubyte* text = glGetString(which);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}

// Lives only for one `SetInputs` call, as it refers to the batch and the blocks without owning
// them. The first place that has a property wins: the batch's bindings, then the blocks in their
// order.
struct GpuDevice::Sources {
    DrawList::Binding Find(PropertyId id) const {
        // The batch's texture is the final answer here even when null; no block is asked, and
        // `SetInputs` then binds white.
        if (id == kPropertyMainTexture) return {.id = id, .texture = batch.texture};
        for (const DrawList::Binding& binding : bindings) {
            if (binding.id == id) return binding;
        }
        for (const PropertyBlock* block : blocks) {
            if (const auto* property = block->Find(id)) return {id, property->value, property->texture};
        }
        // A property found nowhere reads as a zero vector without a texture.
        return {id};
    }

    const DrawList::Batch& batch;
    std::span<const DrawList::Binding> bindings;
    std::array<const PropertyBlock*, 3> blocks;
};

// `BeginContext` has to precede `Ensure`, which stamps each object with the current context
// number; under an older number the names would read as 0.
GpuDevice::GpuDevice() : _white(Bitmap(1, 1, {kOpaque, kOpaque, kOpaque, kOpaque}), Texture::Filter::Nearest) {
    GpuObject::BeginContext();
    for (GpuObject* object : {&_layout, &_vertices, &_indices, &_instances}) object->Ensure();
    glDisable(GL_DITHER);

    using Packed = DrawList::PackedVertex;
    // The vertex array remembers each field together with its buffer, so this is done once.
    // `Upload` later refills the same buffer under the same name, and the fields stay valid.
    glBindVertexArray(_layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
    EnableVertexField(Shader::kPosition, 2, GL_FLOAT, offsetof(Packed, position));
    EnableVertexField(Shader::kUv, 2, GL_FLOAT, offsetof(Packed, uv));
    EnableVertexField(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
    EnableVertexField(Shader::kRow, 1, GL_FLOAT, offsetof(Packed, row));
}

// The objects are released before the context ends, because `Release` deletes nothing once the
// name reads as 0.
GpuDevice::~GpuDevice() {
    for (GpuObject* object : {&_layout, &_vertices, &_indices, &_instances}) object->Release();
    // Whatever else is still on the device goes with the context.
    GpuObject::EndContext();
}

// An empty list still has its target bound and cleared, since `BeginPass` runs before the check.
void GpuDevice::Draw(const DrawList& list, RenderTexture* target, const std::optional<Color>& clearColor,
                     const PropertyBlock& globals) {
    BeginPass(list.view(), target, clearColor);
    if (list.batches().empty()) return;
    _merger.Merge(list);
    Upload(list);
    CompileNewPrograms();
    for (const DrawList::Batch& batch : _merger.batches()) DrawBatch(list, batch, globals);
}

void GpuDevice::BeginPass(const View& view, RenderTexture* target, const std::optional<Color>& clearColor) {
    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const int width = target ? target->width() : Screen::width();
    const int height = target ? target->height() : Screen::height();
    _targetSize = Vec2(width, height);
    _targetOrigin = target ? Int2(0, 0) : Screen::origin();
    glViewport(_targetOrigin.x, _targetOrigin.y, width, height);
    // glClear obeys the scissor, so a clip left by the previous pass would keep part of the target
    // from being cleared.
    glDisable(GL_SCISSOR_TEST);
    // The viewport does not limit glClear. The whole framebuffer is therefore cleared to black
    // first, and the scissor then confines the second clear to the picture between the bars.
    if (clearColor && _targetOrigin.x > 0) {
        // The side bars.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(_targetOrigin.x, _targetOrigin.y, width, height);
    }
    if (clearColor) {
        glClearColor(clearColor->r, clearColor->g, clearColor->b, clearColor->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const Affine& matrix = view.viewProjection;
    // Both axes share one vector: the x axis in its first two components, the y axis in the last
    // two.
    _pass.SetVector(kPropertyViewAxes, Vec4(matrix.xAxis, matrix.yAxis));
    _pass.SetVector(kPropertyViewOrigin, Vec4(matrix.origin, 0.0f, 0.0f));
    _pass.SetVector(kPropertyScreenSize, Vec4(_targetSize, 0.0f, 0.0f));
}

void GpuDevice::Upload(const DrawList& list) {
    glBindVertexArray(_layout.name());
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, _merger.indices());
    Fill(GL_ARRAY_BUFFER, _vertices, list.vertices());
    // Last, so that it stays bound for the columns of instanced batches.
    Fill(GL_ARRAY_BUFFER, _instances, list.instanceData());
}

void GpuDevice::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const PropertyBlock& globals) {
    Shader* shader = batch.material ? batch.material->shader() : nullptr;
    // A batch that cannot be drawn leaves before any state is changed for it and is not counted.
    // Past this point the material is not null, which `Sources::Find` needs as it follows each
    // block pointer unchecked.
    if (batch.indexCount == 0 || !shader || !shader->Use()) return;
    SetBlend(shader->blend());
    SetClip(batch.clip, list.view());
    SetInputs(*shader, {batch,
                        list.bindings().subspan(batch.firstBinding, batch.bindingCount),
                        {batch.material.get(), &globals, &_pass}});

    const auto indexCount = static_cast<GLsizei>(batch.indexCount);
    const auto instanceCount = static_cast<GLsizei>(batch.instanceCount);
    const void* firstIndex = Offset(batch.firstIndex * sizeof(std::uint32_t));
    if (instanceCount == 0) {
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, firstIndex);
    } else {
        // The axes of all instances come first, then all origins: with 3 instances from 10 on, the
        // axes are at 10 to 12 and the origins at 13 to 15.
        EnableColumn(Shader::kModelAxes, batch.firstInstance);
        EnableColumn(Shader::kModelOrigin, batch.firstInstance + batch.instanceCount);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, firstIndex, instanceCount);
    }
    // All batches share one vertex array. A column left enabled would be read by the next batch in
    // place of the constant set with glVertexAttrib4f.
    for (const unsigned location : _enabledColumns) glDisableVertexAttribArray(location);
    _enabledColumns.clear();

    ++_statistics.drawCalls;
    // An instance count of 0 means a plain draw and counts once: 12 indices make 4 triangles, or
    // 20 with 5 instances.
    _statistics.triangles += indexCount / 3 * std::max(instanceCount, 1);
}

void GpuDevice::SetClip(const std::optional<Rect>& clip, const View& view) const {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Goes from the -1 to 1 square to a fraction of the target and then to whole pixels: on a
    // target 800 wide, 0.5 becomes 0.75 and then 600. Clamping keeps the clip within the target,
    // and since corners are rounded rather than sizes, clips that share an edge meet without a
    // gap.
    const auto toPixel = [&](Vec2 point) {
        const Vec2 fraction = view.viewProjection.Point(point) * 0.5f + 0.5f;
        const Vec2 pixel = glm::round(glm::clamp(fraction, 0.0f, 1.0f) * _targetSize);
        return Int2(ToInt(pixel.x), ToInt(pixel.y));
    };
    const Int2 low = toPixel(clip->min());
    // glScissor rejects a negative size. A clip wholly outside the view ends up with a side of 0,
    // and nothing is painted.
    const Int2 size = glm::max(toPixel(clip->max()) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(_targetOrigin.x + low.x, _targetOrigin.y + low.y, size.x, size.y);
}

// The shader must already be in use, as glUniform writes to the current program. Samplers take
// texture units from 0 upwards in the order of the inputs.
void GpuDevice::SetInputs(const Shader& shader, const Sources& sources) {
    GLint unit = 0;
    for (const Shader::Input& input : shader.inputs()) {
        const DrawList::Binding binding = sources.Find(input.id);
        const auto location = static_cast<GLuint>(input.location);
        switch (input.kind) {
            case Shader::Input::Kind::Uniform: SetUniform(input, binding.value); break;
            case Shader::Input::Kind::Sampler:
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                (binding.texture ? *binding.texture : _white).Bind();
                glUniform1i(input.location, unit++);
                break;
            case Shader::Input::Kind::PerInstance:
                if (binding.perInstance) {
                    EnableColumn(location, binding.column);
                } else {
                    glVertexAttrib4f(location, binding.value.x, binding.value.y, binding.value.z, binding.value.w);
                }
                break;
        }
    }
}

// `start` counts vectors, not bytes: 10 becomes byte 160. The data comes from the instance buffer
// that `Upload` left bound, and the divisor of 1 moves on once per instance instead of once per
// vertex. `DrawBatch` disables the recorded locations after drawing.
void GpuDevice::EnableColumn(unsigned location, std::size_t start) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 0, Offset(start * sizeof(Vec4)));
    glVertexAttribDivisor(location, 1);
    _enabledColumns.push_back(location);
}

Bitmap GpuDevice::ReadScreen() const {
    Bitmap picture(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(Screen::origin().x, Screen::origin().y, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.data());
    // Blending can leave any alpha in the framebuffer, which would make the picture partly
    // transparent.
    for (Pixel& pixel : picture.pixels()) pixel.a = kOpaque;
    return picture;
}

void GpuDevice::CompileNewPrograms() {
    bool compiled = false;
    for (const DrawList::Batch& batch : _merger.batches()) {
        if (batch.material && batch.material->shader()) compiled |= batch.material->shader()->Compile();
    }
    if (!compiled) return;
    // Taken before the flag is set, so a lone compiling pass lets the compiler go at once. A
    // second one in the same frame, or one in the next frame, keeps it until `EndFrame` sees a
    // frame that compiled nothing.
    const bool burst = _compiler.compiledThisFrame || _compiler.compiledLastFrame;
    _compiler.compiledThisFrame = _compiler.held = true;
    if (!burst) ReleaseCompiler();
}

void GpuDevice::ReleaseCompiler() {
    glReleaseShaderCompiler();
    _compiler.held = false;
}

void GpuDevice::EndFrame() {
    if (_compiler.held && !_compiler.compiledThisFrame) ReleaseCompiler();
    // This frame's flag becomes last frame's and is cleared for the next. The check above has to
    // come first, as it needs the flag of the frame that is ending.
    _compiler.compiledLastFrame = std::exchange(_compiler.compiledThisFrame, false);
}

DrawStatistics GpuDevice::TakeStatistics() {
    return std::exchange(_statistics, {});
}

std::string GpuDevice::name() const {
    return DeviceText(GL_RENDERER);
}

std::string GpuDevice::version() const {
    return DeviceText(GL_VERSION);
}

}
