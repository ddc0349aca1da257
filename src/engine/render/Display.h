#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

/// Its text is one sentence for the player.
class DisplayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title;
    int width = 0, height = 0;  ///< 0: a portrait size that fits the desktop, or the design size off screen
    bool fullscreen = false;
    bool offscreen = false;  ///< no window, and no need for a desktop
    std::optional<Image> icon;  ///< set before the window shows, so that the desktop never sees it without
};

/// The window, or an unseen surface, with its OpenGL ES 3 context. While one is open, `World::Step(seconds, true)`
/// draws into it. The picture stays 9:16, between black bars.
class Display {
public:
    /// Throws DisplayError. There can be one at a time.
    explicit Display(const DisplayOptions& options);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Null when none is open.
    static Display* Current();
    /// The largest 9:16 rectangle in the middle of a surface, in whole pixels.
    static Rect FitPicture(int surfaceWidth, int surfaceHeight);

    /// Takes up the window's size and sets Screen's. Call it before each frame.
    void SyncSize();
    /// The picture that the desktop shows for the window.
    void SetIcon(const Image& image);
    /// Shows the frame. Off screen it hands the frame over and waits only until the one before is finished.
    void Present();
    /// The frame just drawn. In a window, take it before Present.
    Image Screenshot();

    /// From a mouse position (window units from the top left) to a screen point; outside the picture on the bars.
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 WindowSize() const;
    /// Where the picture lies on the surface, in pixels from the bottom left.
    Rect Picture() const { return picture; }
    bool HasBars() const { return picture.width != surfaceWidth || picture.height != surfaceHeight; }
    /// Whether the processor does the drawing.
    bool IsSoftware() const { return isSoftware; }
    /// Whether a frame is still drawn while the next one is prepared.
    bool OverlapsFrames() const { return options.offscreen; }

private:
    void StartVideo();
    bool Open(int samples);
    void Close();
    void FinishFrameInFlight();

    DisplayOptions options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    int surfaceWidth = 0, surfaceHeight = 0;
    Rect picture;
    bool isSoftware = false;
    void* frameInFlight = nullptr;  ///< its fence
};

}  // namespace engine
