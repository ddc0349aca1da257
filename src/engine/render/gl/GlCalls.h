#pragma once
#include <GLES3/gl3.h>

#include <span>

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// Fills the buffers, and leaves current a vertex array that reads them as Vertex.
void SendGeometry(GlObject& vertexArray, GlObject& vertexBuffer, GlObject& indexBuffer,
                  std::span<const Vertex> vertices, std::span<const int> indices, GLenum usage);
/// An area of the current framebuffer.
Image ReadFramebuffer(Rect area);
/// Reports the pending OpenGL errors as faults.
void ReportGraphicsErrors();

}  // namespace engine
