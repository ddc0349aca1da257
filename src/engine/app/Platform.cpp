/*
 * Answers the engine's questions about the device and keeps the settings that hold for the whole
 * program. Everything that can be set lives in one State, while the system's details are asked
 * from SDL and uname at each call. Application sets the platform at its start, and its frame loop
 * reads the frame rate and the request to quit.
 */
#include "engine/app/Platform.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

constexpr int kDefaultQualityLevel = 3;
constexpr int kSystemToGraphicsMemory = 4;

// The initial values here are also what Reset returns to.
struct State {
    PlatformKind kind = PlatformKind::Android;
    bool isPlaying = true;
    bool isTv = false;
    bool isQuitRequested = false;
    int targetFrameRate = Platform::kMaxFrameRate;
    int qualityLevel = kDefaultQualityLevel;
    std::string graphicsDeviceName;
} state;

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings should uname fail.
    utsname names{};
    ::uname(&names);
    return names;
}

// SDL gives no name while video is not initialised, and its offscreen and dummy drivers show no
// window. OpenUrl then only logs the address.
bool IsOnScreen() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name && name != std::string_view("offscreen") && name != std::string_view("dummy");
}

}  // namespace

PlatformKind Platform::Kind() { return state.kind; }
void Platform::SetKind(PlatformKind kind) { state.kind = kind; }
bool Platform::IsPlaying() { return state.isPlaying; }
void Platform::SetPlaying(bool isPlaying) { state.isPlaying = isPlaying; }
bool Platform::IsTv() { return state.isTv; }
void Platform::SetTv(bool isTv) { state.isTv = isTv; }

std::string Platform::DeviceId() { return Preferences::DeviceId(); }
std::string Platform::DeviceModel() { return fmt::format("PC ({})", SystemNames().machine); }

std::string Platform::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int Platform::SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }
// An estimate from the main memory: 8192 MB count as 2048 MB for graphics.
int Platform::GraphicsMemoryMegabytes() { return SystemMemoryMegabytes() / kSystemToGraphicsMemory; }
const std::string& Platform::GraphicsDeviceName() { return state.graphicsDeviceName; }
void Platform::SetGraphicsDeviceName(std::string name) { state.graphicsDeviceName = std::move(name); }

// Only sets a flag, which the frame loop tests before each frame, so the current one is still
// finished.
void Platform::RequestQuit() { state.isQuitRequested = true; }
bool Platform::IsQuitRequested() { return state.isQuitRequested; }

void Platform::OpenUrl(std::string_view url) {
    // Addresses come from servers too, and the desktop would open a local file or program just as readily.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Warning(fmt::format("Not opening \"{}\": it is no web address", url));
        return;
    }
    Log::Info(fmt::format("Opening {}", url));
    // The copy gives SDL the terminating zero that a string_view need not have. SDL_OpenURL
    // returns 0 when it succeeds.
    if (IsOnScreen() && SDL_OpenURL(std::string(url).c_str()) != 0)
        Log::Error(fmt::format("No browser opened: {}", SDL_GetError()));
}

void Platform::KeepScreenAwake(bool isAwake) { isAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

int Platform::TargetFrameRate() { return state.targetFrameRate; }

// Anything below 1 means the highest rate, and more than that is cut down to it. The result is
// never 0, which matters because the frame loop divides by it.
void Platform::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond < 1 ? kMaxFrameRate : std::min(framesPerSecond, kMaxFrameRate);
}

int Platform::QualityLevel() { return state.qualityLevel; }
// Levels count from 0, so the highest is one less than their number.
void Platform::SetQualityLevel(int level) { state.qualityLevel = std::clamp(level, 0, kQualityLevels - 1); }

// Also withdraws a request to quit and forgets the graphics device's name.
void Platform::Reset() { state = {}; }

}  // namespace engine
