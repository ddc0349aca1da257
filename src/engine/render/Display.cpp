#include "engine/render/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/base/Residency.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlCalls.h"

namespace engine {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestWidth = 180, kSmallestHeight = 320;
constexpr int kSamplesOnGpu = 4;

Display* current = nullptr;

// Only the size of the result matters; the constructor ignores its position. A usable desktop
// height of 1000 allows at most 900, and the width follows from the design's shape.
Rect DefaultWindowSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return Display::FitPicture(Screen::kDesignWidth, Screen::kDesignHeight);
    }
    return Display::FitPicture(std::min(desktop.w, Screen::kDesignWidth), RoundToInt(desktop.h * kShareOfDesktop));
}

// Needs a current context, which Open has just made. Without one glGetString returns null, and the
// empty name then counts as hardware.
bool RendererIsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string lower = ToLower(name ? name : "");
    return Contains(lower, "llvmpipe") || Contains(lower, "softpipe") || Contains(lower, "swiftshader");
}

/// Without a desktop SDL falls back on a driver that shows nothing, and the player would wait for a window in vain.
bool FellBackOnUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by a hint was asked for, so it is not a fallback; this is what lets an
    // offscreen display through. The driver's name is null before SDL's video has started, so this
    // may be called only after that.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Wayland's client library cannot find a desktop without a runtime folder, and says so on standard error: then
/// SDL is asked to try every other driver that shows something, so that the player reads one sentence, ours.
void SkipUnreachableWayland() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::getenv("XDG_RUNTIME_DIR")) return;
    // An absolute socket path works without the runtime folder, so Wayland stays in the running.
    if (const char* socket = std::getenv("WAYLAND_DISPLAY"); socket && socket[0] == '/') return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland" || name == "offscreen" || name == "dummy" || name == "evdev") continue;
        // Builds the comma-separated list that SDL tries from left to right.
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

/// Mesa's drivers keep a little memory in statics, which a leak checker reports as lost once they are unloaded.
void KeepDriverLoaded() {
    const auto pin = [](dl_phdr_info* library, std::size_t, void*) {
        const std::string_view name = library->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("libgallium") != name.npos) {
            // RTLD_NOLOAD loads nothing new and only finds a library that is already there;
            // RTLD_NODELETE then keeps it in memory for good. This has an effect only after a
            // context has brought the driver in.
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        // Any other value would end the walk through the libraries.
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
}

}  // namespace

Display::Display(const DisplayOptions& wanted) : options(wanted) {
    if (current) throw DisplayError("A display is already open.");
    StartVideo();
    if (options.width <= 0 || options.height <= 0) {
        const Rect size =
            options.offscreen ? FitPicture(Screen::kDesignWidth, Screen::kDesignHeight) : DefaultWindowSize();
        options.width = RoundToInt(size.width);
        options.height = RoundToInt(size.height);
    }

    // Only a context tells who draws, and smoothing is affordable only when a graphics card does.
    bool isOpen = Open(0);
    // Open closes the plain context before it tries a smoothed one. If the card refuses the
    // samples, the plain one has to be opened again.
    if (isOpen && !isSoftware && !options.offscreen) isOpen = Open(kSamplesOnGpu) || Open(0);
    if (!isOpen) {
        // Copied before the cleanup, whose own SDL calls could replace the message. The cleanup is
        // done by hand because a constructor that throws never runs its destructor.
        const std::string reason = SDL_GetError();
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("The game needs OpenGL ES 3, which this computer does not offer (" + reason + ").");
    }

    SDL_GL_SetSwapInterval(isSoftware ? 0 : 1);
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
        // Taking the icon out of the options frees its pixels once it is set. The window is still
        // hidden here, so it appears with its icon.
        if (options.icon) SetIcon(*std::exchange(options.icon, std::nullopt));
        SDL_ShowWindow(window);
        if (options.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    KeepDriverLoaded();
    GlObject::SetContextOpen(true);
    // Set only after everything that can fail in opening the window, so a failed display is never
    // current.
    current = this;
    SyncSize();
}

Display::~Display() {
    // The fence belongs to the context, so it must be waited for and deleted before Close.
    FinishFrameInFlight();
    current = nullptr;
    GlObject::SetContextOpen(false);
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
}

void Display::StartVideo() {
    // The override priority beats a driver chosen in the environment. Hints for the driver must be
    // in place before the video subsystem starts.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SkipUnreachableWayland();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !FellBackOnUnseenDriver()) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError("The game cannot open its window, because no display was found.");
}

bool Display::Open(int samples) {
    // The sample count is fixed when a window is created, so a new try needs a new window. The
    // attributes below likewise count only for windows and contexts made after them.
    Close();
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) isSoftware = RendererIsSoftware();
    return context != nullptr;
}

// The context goes before the window it draws to. Both pointers are emptied, so closing twice does
// no harm.
void Display::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

Display* Display::Current() { return current; }

// The smaller of the two ratios decides, so the whole picture fits and the spare room becomes
// bars. With 5 spare pixels across, 2 go to the left and 3 to the right, as the corner is rounded
// down to a whole pixel. An empty surface still gives a picture of 1 by 1.
Rect Display::FitPicture(int surfaceWidth, int surfaceHeight) {
    const float scale =
        std::min(float(surfaceWidth) / Screen::kDesignWidth, float(surfaceHeight) / Screen::kDesignHeight);
    const float width = std::max(std::round(Screen::kDesignWidth * scale), 1.0f);
    const float height = std::max(std::round(Screen::kDesignHeight * scale), 1.0f);
    return {std::floor((surfaceWidth - width) / 2), std::floor((surfaceHeight - height) / 2), width, height};
}

void Display::SyncSize() {
    // Asks for pixels and not window units, which differ on high-density screens.
    SDL_GL_GetDrawableSize(window, &surfaceWidth, &surfaceHeight);
    picture = FitPicture(surfaceWidth, surfaceHeight);
    Screen::Resize(RoundToInt(picture.width), RoundToInt(picture.height));
}

void Display::SetIcon(const Image& image) {
    if (!window || image.pixels.empty()) return;
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

void Display::Present() {
    if (options.offscreen) {
        // The frame is handed over whole, and only the one before must be finished: the next frame's step and
        // its vertex work go on while the drawing thread works through this one.
        GLsync handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // The later wait does not flush by itself, so without this the fence might never reach the
        // driver and the wait might not end.
        glFlush();
        Residency::Tend();
        // Waits for the previous frame, whose fence is still stored; this frame's fence takes its
        // place afterwards. At most one finished frame is thus left in flight.
        FinishFrameInFlight();
        frameInFlight = handedOver;
    } else {
        Residency::Tend();
        SDL_GL_SwapWindow(window);
    }
}

void Display::FinishFrameInFlight() {
    if (!frameInFlight) return;
    GLsync frame = static_cast<GLsync>(std::exchange(frameInFlight, nullptr));
    glClientWaitSync(frame, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(frame);
}

// Reads the picture without its bars. For a window this belongs before Present, since the back
// buffer's content is undefined after a swap.
Image Display::Screenshot() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image = ReadFramebuffer(picture);
    ReportGraphicsErrors();
    // Blending leaves arbitrary alpha in the framebuffer, which would make parts of the image
    // see-through.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

Vec2 Display::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // At least 1 each way, because WindowToScreen divides by it.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Display::WindowToScreen(Vec2 point) const {
    const Vec2 size = WindowSize();
    // Window points count from the top and screen points from the bottom, hence the flip. In a
    // window of 400 by 800 with a surface of 800 by 1600 and the picture's corner at (0, 100), the
    // point (100, 200) becomes (200, 1200) and then (200, 1100).
    return Vec2{point.x / size.x * surfaceWidth, (1 - point.y / size.y) * surfaceHeight} - picture.Min();
}

}  // namespace engine
