#pragma once
#include <cstddef>

#include "engine/base/MemoryTally.h"

namespace engine {

/// Owns one OpenGL name, made at first use. It may outlive the context, and is made anew in the next one.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind);
    /// A copy starts without a name.
    GlObject(const GlObject& other) : GlObject(other.kind) {}
    GlObject& operator=(const GlObject&);
    ~GlObject() { Release(); }

    bool Exists() const;
    /// Needs an open Display.
    unsigned Name();
    void Release();
    /// What the named object holds on the graphics side, for the memory account.
    void SetBytes(std::size_t value) { bytes.Set(value); }

    /// Display calls this when a context opens and closes.
    static void SetContextOpen(bool open);

private:
    Kind kind;
    unsigned name = 0;
    int context = 0;
    MemoryTally bytes;
};

}  // namespace engine
