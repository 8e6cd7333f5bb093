/*
 * Creates and deletes OpenGL objects, stamping each with the number of the context it was made in.
 * A name counts only while that number is current, so objects that outlive their context neither
 * use nor delete a name of another one.
 */
#include "engine/graphics/GpuObject.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

// Only ever goes up, so a later context is not mistaken for an earlier one; a current number of 0
// means there is none.
unsigned lastContext = 0;
int liveObjects = 0;
unsigned currentContext = 0;

}

int GpuObject::liveCount() {
    return liveObjects;
}

void GpuObject::BeginContext() {
    liveObjects = 0;
    currentContext = ++lastContext;
}

void GpuObject::EndContext() {
    currentContext = 0;
}

unsigned GpuObject::name() const {
    return _context == currentContext ? _name : 0;
}

// An object from context 1 reads as 0 in context 2 and is made anew there.
bool GpuObject::Ensure() {
    if (name() != 0) return false;
    _context = currentContext;
    ++liveObjects;
    switch (_kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    }
    return true;
}

void GpuObject::Release() {
    // One that was never drawn may belong to another thread, which must not look at the current context.
    if (_name != 0 && name() != 0) {
        --liveObjects;
        switch (_kind) {
            case Kind::Texture: glDeleteTextures(1, &_name); break;
            case Kind::Buffer: glDeleteBuffers(1, &_name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
            case Kind::Program: glDeleteProgram(_name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        }
    }
    _name = 0;
}

}
