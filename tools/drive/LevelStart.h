#pragma once
#include <string_view>

namespace lumenar::drive {

/// The way into a level that leaves out the menu and the loading screen, for scripts and tests.
class LevelStart {
public:
    /// Takes the node "Launcher", which leads on to the menu, out of the launch scene. Call it before the first frame.
    static void StayOutOfMenu();
    /// Chooses the level as the level map does, and opens the scene, whose run boots from the next frame on.
    static void OpenScene(int level, std::string_view scene = "Scenes/Game");
    /// After OpenScene: gives the level the road of another template, and counts the first lesson as done.
    static void UseProvingGround(int level, std::string_view sequence);
    /// What the loading screen does when it closes.
    static void ShowRunDisplay();
};

}  // namespace lumenar::drive
