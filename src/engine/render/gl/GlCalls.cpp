/*
 * Uploads vertex and index data, reads pixels back and drains the OpenGL error queue. SendGeometry
 * refills both buffers at each call, but describes the vertex layout only when the vertex array is
 * new, since the array remembers it.
 */
#include "engine/render/gl/GlCalls.h"

#include <fmt/core.h>

#include "engine/base/Faults.h"

namespace engine {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    std::size_t offset;
};

/// By location, as Shaders/Common.glsl declares them.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
};

/// A lost context answers with errors for ever.
constexpr int kMostErrorsAtOnce = 8;

}  // namespace

void SendGeometry(GlObject& vertexArray, GlObject& vertexBuffer, GlObject& indexBuffer,
                  std::span<const Vertex> vertices, std::span<const int> indices, GLenum usage) {
    // Asked before Name(), which would create the array and make Exists() true.
    const bool isNew = !vertexArray.Exists();
    // Bound first, because the index buffer binding and the attribute pointers below are stored in
    // the current vertex array.
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    vertexBuffer.SetBytes(vertices.size_bytes());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    indexBuffer.SetBytes(indices.size_bytes());
    if (!isNew) return;

    GLuint location = 0;
    for (const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalized, so a colour byte of 255 reaches the shader as
        // 1.0. The pointer also captures the buffer now bound to GL_ARRAY_BUFFER.
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

Image ReadFramebuffer(Rect area) {
    Image image(RoundToInt(area.width), RoundToInt(area.height));
    glReadPixels(RoundToInt(area.x), RoundToInt(area.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // OpenGL gives the bottom row first.
    image.FlipRows();
    return image;
}

void ReportGraphicsErrors() {
    // Each glGetError call takes one error off, so several may be pending; the bound ends the loop
    // when they never run out.
    for (int count = 0; count < kMostErrorsAtOnce; ++count) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) return;
        Faults::Report(fmt::format("OpenGL error {:#06x}", error));
    }
}

}  // namespace engine
