#pragma once

namespace engine {

/// Owns one OpenGL name, made at first use. It may outlive the context, and is made anew in the next one.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : kind(kind) {}
    /// A copy starts without a name.
    GlObject(const GlObject& other) : kind(other.kind) {}
    GlObject& operator=(const GlObject&);
    ~GlObject() { Release(); }

    bool Exists() const;
    /// Needs an open Display.
    unsigned Name();
    void Release();

    /// Display calls this when a context opens and closes.
    static void SetContextOpen(bool open);

private:
    Kind kind;
    unsigned name = 0;
    int context = 0;
};

}  // namespace engine
