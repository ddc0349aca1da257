/*
 * Ties each OpenGL name to the context it was made in. SetContextOpen gives every opened context a
 * new number, and an object whose number differs from the current one counts as having no name.
 * Name() then makes a fresh one, while Release() deletes only names of the current context.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Only grows, so no two contexts share a number: after the first closes, the next is 2, and
// objects marked 1 no longer exist.
int contextsOpened = 0;
int currentContext = 0;  ///< 0 while none is open

const char* AccountOf(GlObject::Kind kind) {
    switch (kind) {
        case GlObject::Kind::Buffer: return "meshes, graphics side";
        case GlObject::Kind::Texture: return "textures, graphics side";
        case GlObject::Kind::Renderbuffer: return "render targets' depth, graphics side";
        default: return "other, graphics side";
    }
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind), bytes(AccountOf(kind)) {}

GlObject& GlObject::operator=(const GlObject& other) {
    // Assignment gives up this object's own name and takes over only the kind, so two objects
    // never own the same name.
    Release();
    kind = other.kind;
    return *this;
}

void GlObject::SetContextOpen(bool open) { currentContext = open ? ++contextsOpened : 0; }

bool GlObject::Exists() const { return context != 0 && context == currentContext; }

unsigned GlObject::Name() {
    if (Exists()) return name;
    context = currentContext;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void GlObject::Release() {
    bytes.Set(0);
    // A name from a closed context went with it, and the same number may now belong to another
    // object, so it must not be deleted.
    if (!Exists()) return;
    context = 0;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

}  // namespace engine
