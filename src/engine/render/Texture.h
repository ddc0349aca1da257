#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/MemoryTally.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// A picture to draw with; v = 1 is its top. It goes to the graphics card when it is first drawn; one read from a file
/// then lets go of its pixels, and reads them again if they are asked for.
class Texture {
public:
    /// A ".png", ".jpg" or ".svg" picture, repeating and with mipmaps, or a RenderTarget.
    static std::shared_ptr<Texture> LoadResource(std::string_view path);
    static std::shared_ptr<Texture> Solid(Color color);
    static const std::shared_ptr<Texture>& White();
    /// A clear white picture that keeps only its alpha, a byte a pixel, here and on the card; Write takes the alpha of
    /// what it is given. A font's pages.
    static std::unique_ptr<Texture> Alpha(int width, int height);

    explicit Texture(Image image);
    /// The picture asset at `path`, decoded when its pixels or size are first needed.
    explicit Texture(std::string path);
    virtual ~Texture() = default;

    bool repeats = false;
    bool isSmooth = true;
    bool hasMipmaps = false;

    virtual int Width() const;
    virtual int Height() const;
    const Image& Pixels() const;
    void SetPixels(Image pixels);
    /// Overwrites a part, given by its top left pixel. Only the rows touched are sent again.
    void Write(const Image& part, int x, int y);

    /// Decodes a picture that is not yet on the card, and sends it there when a display is open, so that its first
    /// draw has neither to do.
    virtual void Prepare();

    /// For the painter: makes it the current texture.
    virtual void Bind();

protected:
    void ApplySampling() const;
    /// The card has them all, and the file has them again.
    void LetPixelsGo();
    void SendMipmaps() const;

    GlObject texture{GlObject::Kind::Texture};

private:
    mutable Image image;
    mutable std::string unreadPath;
    std::string sourcePath;  ///< empty unless the pixels can be read again
    int sentWidth = 0, sentHeight = 0;  ///< of the pixels that were let go
    mutable MemoryTally pixelBytes{"textures, processor side"};
    bool isAlpha = false;
    std::vector<std::uint8_t> alphas;  ///< of an Alpha texture, row by row from the top
    int alphaWidth = 0;
    bool needsStorage = true;
    int staleTop = 0, staleBottom = 0;
};

/// A texture that a camera draws into. Content: a ".target" file with `<RenderTarget width="256" height="256"/>`.
class RenderTarget : public Texture {
public:
    static std::shared_ptr<RenderTarget> LoadResource(std::string_view path);

    RenderTarget(int width, int height);

    int Width() const override { return width; }
    int Height() const override { return height; }
    /// Drops the contents and frees the card's memory until the target is next used.
    void Release();
    /// Needs an open Display.
    Image ReadPixels();

    void Bind() override;
    /// It is made when it is first drawn into.
    void Prepare() override {}
    /// For the painter: what is drawn next goes here.
    void BindForDrawing();

private:
    void Allocate();

    int width, height;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
};

}  // namespace engine
