#include "engine/app/Application.h"

#include <malloc.h>

#include <fmt/core.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/Devices.h"
#include "engine/math/Random.h"
#include "engine/render/Display.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ProjectSettings.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

constexpr int kMappedBlockBytes = 128 * 1024;

void RunFrames(Display& display) {
    using SteadyClock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;

    auto frameStart = SteadyClock::now();
    Duration lastFrame(1.0 / Platform::kMaxFrameRate);
    while (Devices::Pump() && !Platform::IsQuitRequested()) {
        display.SyncSize();
        World::Step(static_cast<float>(lastFrame.count()), true);
        display.Present();

        // A little short of the period, so that a display which paces the frames itself never misses one.
        std::this_thread::sleep_until(frameStart + Duration(0.99 / Platform::TargetFrameRate()));
        const auto now = SteadyClock::now();
        lastFrame = now - std::exchange(frameStart, now);
    }
}

}  // namespace

Application::Application(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    // Pictures, meshes and sounds are read and let go all the time. The allocator would raise its threshold for
    // mapping blocks of their size on their own with every one freed, and keep them in its heap, where the holes
    // they leave stay resident; a fixed threshold gives each back to the system when it goes.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    Log::SetEcho(options.verbose);
    Platform::SetKind(options.platform);
    Platform::SetTv(options.tv);
    for (const std::string& setting : options.settings) {
        if (!Settings::Assign(setting)) throw std::runtime_error(fmt::format("\"{}\" is not name=value.", setting));
    }
    for (const std::string& folder : options.mounts) Assets::Mount(folder);
    options.saveFolder.empty() ? SaveFolder::OpenTemporary() : SaveFolder::Open(options.saveFolder);
}

Application::~Application() {
    Hooks::ApplicationQuit();
    // Destroying the pages lets go of any hold on the save, and the close would then write a purchase without the pay
    // that was still to come, such as a spent ticket while the wheel turns. Nothing was written while the hold lived,
    // so forgetting what it kept back leaves the save as it stood before the purchase.
    const bool isHeld = Preferences::IsHeld();
    World::Reset();
    if (isHeld) Preferences::Forget();
    SaveFolder::Close();
}

void Application::OpenFirstScene() const {
    Scenes::Open(options.scene.empty() ? ProjectSettings::Get().scenes.at(0) : options.scene);
}

int Application::Play(std::string title, LaunchOptions options) {
    try {
        DisplayOptions window{std::move(title), options.width, options.height, options.fullscreen};
        if (const std::string& icon = ProjectSettings::Get().icon; !icon.empty()) window.icon = Image::Load(icon);
        Display display(window);
        if (options.saveFolder.empty()) options.saveFolder = SaveFolder::UserFolder().string();
        Random::Seed(std::random_device{}());
        {
            const Application application(std::move(options));
            if (!Audio::Open()) fmt::print(stderr, "No sound device was found, so the game plays without sound.\n");
            application.OpenFirstScene();
            RunFrames(display);
        }
        Audio::Close();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace engine
