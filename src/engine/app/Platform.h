#pragma once
#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Android, Ios, Editor };

/// What the game may ask about the device it runs on, and what it may ask of it.
/// Start-up sets the kind and the edition; the main loop honours the quit request and the frame rate.
class Platform {
public:
    static constexpr int kMaxFrameRate = 60;
    static constexpr int kQualityLevels = 6;

    static PlatformKind Kind();
    static void SetKind(PlatformKind kind);
    static bool IsAndroid() { return Kind() == PlatformKind::Android; }
    static bool IsIos() { return Kind() == PlatformKind::Ios; }
    static bool IsEditor() { return Kind() == PlatformKind::Editor; }
    /// False only while an editor has a scene open for editing; the authoring components work then.
    static bool IsPlaying();
    static void SetPlaying(bool isPlaying);
    static bool IsTv();
    static void SetTv(bool isTv);

    static std::string DeviceId();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static int SystemMemoryMegabytes();
    /// OpenGL ES cannot tell, so this is the share of system memory that a phone's graphics chip would get.
    static int GraphicsMemoryMegabytes();
    /// Empty until something draws.
    static const std::string& GraphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);

    static void RequestQuit();
    static bool IsQuitRequested();

    /// Shows an http or https address in the system's browser. Off screen it is only logged.
    static void OpenUrl(std::string_view url);
    static void KeepScreenAwake(bool isAwake);

    static int TargetFrameRate();
    /// Anything outside 1 to `kMaxFrameRate` asks for the maximum.
    static void SetTargetFrameRate(int framesPerSecond);
    /// From 0, the plainest, to `kQualityLevels` - 1.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// Back to how the process started.
    static void Reset();
};

}  // namespace engine
