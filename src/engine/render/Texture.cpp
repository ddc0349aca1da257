/*
 * Holds pictures on the processor's side and sends them to the card when they are bound. SetPixels
 * and Write only change pixels and note what is out of date; Bind makes storage where needed and
 * sends the stale rows. Rows run from the top here but from the bottom on the card, so they are
 * flipped on the way. A picture from a file drops its pixels once sent, and Pixels decodes them
 * again on request. A RenderTarget uses the same texture object but is filled by drawing.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/reflect/Xml.h"
#include "engine/render/Display.h"
#include "engine/render/gl/GlCalls.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

constexpr int kLargestTarget = 4096;
/// A full chain of mipmaps adds a third.
constexpr std::size_t kMipmapShare = 3;

std::size_t BytesOf(const Image& image) { return image.pixels.size() * sizeof(Color32); }

/// The next smaller mipmap: each pixel samples the larger picture between its four nearest pixels, as the card's
/// own filter would.
Image HalfSize(const Image& larger) {
    // Odd sizes round down and no side falls below 1, so 5 by 1 becomes 2 by 1.
    Image smaller(std::max(larger.width / 2, 1), std::max(larger.height / 2, 1));
    const auto place = [](int at, int from, int to, int& low, int& high) {
        // Maps a pixel's centre into the larger picture. From 4 pixels to 2, pixel 0 lands at 0.5,
        // halfway between pixels 0 and 1, and pixel 1 at 2.5. The clamp keeps both neighbours
        // inside the picture, also when a side is 1 pixel long.
        const float centre = std::clamp((static_cast<float>(at) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f,
                                        0.0f, static_cast<float>(from - 1));
        low = static_cast<int>(centre);
        high = std::min(low + 1, from - 1);
        return centre - static_cast<float>(low);
    };
    for (int y = 0; y < smaller.height; ++y) {
        int top = 0, bottom = 0;
        const float down = place(y, larger.height, smaller.height, top, bottom);
        for (int x = 0; x < smaller.width; ++x) {
            int left = 0, right = 0;
            const float across = place(x, larger.width, smaller.width, left, right);
            const Color upper = Lerp(larger.At(left, top).ToColor(), larger.At(right, top).ToColor(), across);
            const Color lower = Lerp(larger.At(left, bottom).ToColor(), larger.At(right, bottom).ToColor(), across);
            smaller.At(x, y) = Color32::From(Lerp(upper, lower, down));
        }
    }
    return smaller;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadResource(std::string_view path) {
    // Without a picture file of that name, the path may still name a render target.
    if (!Assets::Find(path, {".png", ".jpg", ".svg"})) return Resources::Load<RenderTarget>(path);
    auto texture = std::make_shared<Texture>(std::string(path));
    texture->repeats = true;
    texture->hasMipmaps = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(Color color) {
    return std::make_shared<Texture>(Image(1, 1, Color32::From(color)));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = Solid(Color::White());
    return white;
}

std::unique_ptr<Texture> Texture::Alpha(int width, int height) {
    auto texture = std::make_unique<Texture>(Image());
    texture->isAlpha = true;
    texture->alphaWidth = width;
    texture->alphas.assign(static_cast<std::size_t>(width) * height, 0);
    texture->pixelBytes.Set(texture->alphas.size());
    return texture;
}

Texture::Texture(Image image) : image(std::move(image)) { pixelBytes.Set(BytesOf(this->image)); }

Texture::Texture(std::string path) : image(1, 1, Color32::White()), unreadPath(path), sourcePath(std::move(path)) {}

int Texture::Width() const {
    if (isAlpha) return alphaWidth;
    // A file's size is known without decoding once it has been sent. Before that, sentWidth is 0
    // and Pixels has to read the file.
    return unreadPath.empty() || sentWidth == 0 ? Pixels().width : sentWidth;
}

int Texture::Height() const {
    if (isAlpha) return alphaWidth > 0 ? static_cast<int>(alphas.size()) / alphaWidth : 0;
    return unreadPath.empty() || sentHeight == 0 ? Pixels().height : sentHeight;
}

const Image& Texture::Pixels() const {
    if (isAlpha) {
        // Built anew on each call in the same member, so an earlier reference sees the new
        // contents.
        image = Image(Width(), Height(), {255, 255, 255, 0});
        for (std::size_t i = 0; i < alphas.size(); ++i) image.pixels[i].a = alphas[i];
        return image;
    }
    if (unreadPath.empty()) return image;
    // Emptied before the load, so the next call does not try a failed picture again. The single
    // white pixel then stays in its place.
    const std::string path = std::exchange(unreadPath, {});
    Guarded("reading a texture", [&] {
        std::optional<Image> loaded = Image::Load(path);
        if (!loaded) throw ContentError("There is no picture " + path);
        image = std::move(*loaded);
    });
    pixelBytes.Set(BytesOf(image));
    return image;
}

void Texture::SetPixels(Image pixels) {
    isAlpha = false;
    alphas = {};
    image = std::move(pixels);
    pixelBytes.Set(BytesOf(image));
    // A read still pending would overwrite the new pixels. With sourcePath empty too, Bind keeps
    // them, since no file could give them back.
    unreadPath.clear();
    sourcePath.clear();
    // The new picture may have another size, so the old storage cannot be reused.
    needsStorage = true;
}

void Texture::Write(const Image& part, int x, int y) {
    const int rows = isAlpha ? Height() : Pixels().height;
    if (isAlpha) {
        // Skips what falls outside the picture: with y = -3 the copy starts at the part's row 3,
        // which lands on row 0.
        for (int row = std::max(0, -y); row < part.height && y + row < rows; ++row) {
            for (int column = std::max(0, -x); column < part.width && x + column < alphaWidth; ++column) {
                alphas[static_cast<std::size_t>(y + row) * alphaWidth + x + column] = part.At(column, row).a;
            }
        }
    } else {
        image.Paste(part, x, y);
    }
    const int top = ClampInt(y, 0, rows);
    // Equal ends mean that nothing is stale, so the old top must not take part in the minimum.
    // Stale rows form a single range: writing rows 10 to 14 and then 30 to 34 sends 10 to 34, with
    // the rows between.
    staleTop = staleTop == staleBottom ? top : std::min(staleTop, top);
    staleBottom = std::max(staleBottom, ClampInt(y + part.height, 0, rows));
}

void Texture::Prepare() {
    if (texture.Exists()) return;
    if (Display::Current()) {
        Bind();
    } else if (!isAlpha) {
        Pixels();
    }
}

void Texture::Bind() {
    // Writing into a picture that a frame still being drawn samples would wait for that frame: a page that gains
    // characters goes to the card whole, as a new picture, and the old one goes when its frames are done.
    if (isAlpha && texture.Exists() && staleTop != staleBottom) texture.Release();
    // Must be asked before Name is called, since the object may come into being there.
    needsStorage = needsStorage || !texture.Exists();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (std::exchange(needsStorage, false)) {
        if (isAlpha) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
            // The card stores the alpha in red. With this mapping a stored 0.5 is sampled as (1,
            // 1, 1, 0.5), so shaders need no special case for such a texture.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        } else {
            // The rows sent below are copied from the image, so pixels that were let go must be
            // back first.
            Pixels();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        const std::size_t bytes = isAlpha ? alphas.size() : BytesOf(image);
        // A 256 by 256 picture takes 262144 bytes, or 349525 with its mipmaps.
        texture.SetBytes(hasMipmaps ? bytes + bytes / kMipmapShare : bytes);
        ApplySampling();
        // The new storage was made without data, so every row has to follow.
        staleTop = 0;
        staleBottom = Height();
    }
    if (staleTop == staleBottom) return;

    if (isAlpha) {
        // The card's rows run from the bottom.
        std::vector<std::uint8_t> rows;
        rows.reserve(static_cast<std::size_t>(staleBottom - staleTop) * alphaWidth);
        // With a height of 256 and rows 10 to 34 stale, row 33 goes first and the block starts at
        // the card's row 222.
        for (int row = staleBottom - 1; row >= staleTop; --row) {
            const auto start = alphas.begin() + static_cast<std::ptrdiff_t>(row) * alphaWidth;
            rows.insert(rows.end(), start, start + alphaWidth);
        }
        // OpenGL expects rows to start at multiples of four bytes, which rows of one byte a pixel
        // need not do. The default is set again afterwards because the setting is shared by all
        // uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, Height() - staleBottom, alphaWidth, staleBottom - staleTop, GL_RED,
                        GL_UNSIGNED_BYTE, rows.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        staleTop = staleBottom = 0;
        return;
    }
    // The rows are flipped in a copy, so the image itself keeps its top row first.
    Image rows(image.width, staleBottom - staleTop);
    std::copy_n(image.pixels.data() + staleTop * image.width, rows.pixels.size(), rows.pixels.data());
    rows.FlipRows();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, image.height - staleBottom, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
    // The smaller levels are made again from the whole picture even if few rows changed. This has
    // to come before the pixels are let go.
    if (hasMipmaps) SendMipmaps();
    staleTop = staleBottom = 0;
    if (!sourcePath.empty()) LetPixelsGo();
}

/// Made here rather than by the renderer: a software renderer that makes them draws into the picture, and from then
/// on each draw that samples it waits until every frame handed over is finished.
void Texture::SendMipmaps() const {
    // Flipped once here; each smaller level is made from the one before and so has its rows in the
    // card's order already.
    Image level = image;
    level.FlipRows();
    // The chain must reach 1 by 1, or OpenGL treats the texture as incomplete when a mipmap filter
    // is set. A 256 by 64 picture has levels 1 to 8, and the height stays at 1 from level 6 on.
    for (int number = 1; level.width > 1 || level.height > 1; ++number) {
        level = HalfSize(level);
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
}

void Texture::LetPixelsGo() {
    // The size is saved before the placeholder replaces the image, so Width and Height can answer
    // without decoding the file.
    sentWidth = image.width;
    sentHeight = image.height;
    image = Image(1, 1, Color32::White());
    pixelBytes.Set(0);
    unreadPath = sourcePath;
}

// Sets the texture that is bound at the moment, so callers bind first. It runs only when storage
// is made: a later change to repeats, isSmooth or hasMipmaps does not reach the card's sampling
// until then.
void Texture::ApplySampling() const {
    const GLint filter = isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two mipmap levels would double the software renderer's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::shared_ptr<RenderTarget> RenderTarget::LoadResource(std::string_view path) {
    const std::optional<XmlElement> element = XmlElement::Load(path, ".target");
    if (!element) return nullptr;
    const int width = element->Get<int>("width"), height = element->Get<int>("height");
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestTarget) {
        element->Fail("expected a width and a height from 1 to " + ToText(kLargestTarget));
    }
    return std::make_shared<RenderTarget>(width, height);
}

RenderTarget::RenderTarget(int width, int height) : Texture(Image()), width(width), height(height) {}

// All three go together: BindForDrawing looks only at the framebuffer to decide whether to
// allocate, and Allocate attaches the texture and the depth buffer anew.
void RenderTarget::Release() {
    framebuffer.Release();
    depth.Release();
    texture.Release();
}

// Leaves the target bound as the framebuffer. One that was not in use is allocated first.
Image RenderTarget::ReadPixels() {
    BindForDrawing();
    return ReadFramebuffer({0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void RenderTarget::Bind() {
    if (texture.Exists()) return glBindTexture(GL_TEXTURE_2D, texture.Name());
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // Real pixels are sent rather than null, so a target sampled before anything is drawn into it
    // has defined contents.
    const Image blank(width, height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
    texture.SetBytes(BytesOf(blank));
    ApplySampling();
}

void RenderTarget::BindForDrawing() {
    if (!framebuffer.Exists()) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
}

void RenderTarget::Allocate() {
    // Gives the texture its storage before it is attached, as a framebuffer is incomplete with an
    // attachment that has none.
    Bind();
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    depth.SetBytes(static_cast<std::size_t>(width) * height * sizeof(Color32));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
}

}  // namespace engine
