#pragma once

namespace Engine {

/// Owns the name of an OpenGL object. The name reads as 0 once its context is gone, so whatever can be drawn also
/// loads and runs with no context, and makes its OpenGL side when it is first drawn.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Program, VertexArray };

    explicit GpuObject(Kind kind) : _kind(kind) {}
    ~GpuObject() { Release(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    unsigned name() const;
    /// Makes the object when there is none, and says whether it did. Needs a context.
    bool Ensure();
    void Release();

    /// How many there are in the current context.
    static int liveCount();

    /// Marks the start and the end of a context's use.
    static void BeginContext();
    static void EndContext();

private:
    Kind _kind;
    unsigned _name = 0;
    unsigned _context = 0;
};

}
