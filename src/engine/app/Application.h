#pragma once
#include <string>
#include <vector>

#include "engine/app/Platform.h"

namespace engine {

struct LaunchOptions {
    int width = 0, height = 0;  ///< 0: whatever fits the display
    bool fullscreen = false;
    std::string saveFolder;
    PlatformKind platform = PlatformKind::Android;
    bool tv = false;
    bool verbose = false;
    std::vector<std::string> settings;  ///< "name=value"
    std::vector<std::string> mounts;    ///< folders laid over the content
    std::string scene;                  ///< empty: the project's first
};

/// The life of the program around the frames: platform and save at its start, the last hooks and write at its end.
class Application {
public:
    /// Without a save folder it uses a temporary one. Throws std::runtime_error with a sentence for the player.
    explicit Application(LaunchOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void OpenFirstScene() const;

    /// Plays in a window until the player quits. Returns the program's exit status.
    static int Play(std::string title, LaunchOptions options);

private:
    LaunchOptions options;
};

}  // namespace engine
