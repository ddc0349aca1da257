#pragma once
#include "core/blackboard/GameDataManager.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/base/DateTime.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "support/SceneTest.h"
#include "systems/common/Holdings.h"

namespace lumenar {

/// The launch scene's services on the shipped tables and an empty save, at noon on 1 March 2026.
class SystemsTest : public engine::SceneTest {
protected:
    SystemsTest() {
        engine::WallClock::Set({2026, 3, 1, 12});
        Launch();
    }

    /// Ends every service, forgets the preferences and starts again from the saved file.
    void Restart() {
        for (const Ref<Node> service : services) service->DestroyNow();
        engine::Preferences::Unload();
        Launch();
    }

    /// Stands in for a shipped table from the next load on.
    static void ReplaceTable(const std::string& name, std::string_view xml) {
        const auto folder = engine::SaveFolder::Path() / "tables";
        ASSERT_TRUE(engine::Files::Write(folder / "data" / (name + ".xml"), xml));
        engine::Assets::Mount(folder);
    }

    static int Count(int itemId) { return Holdings::Of(itemId).Count(); }
    static void Own(int itemId, int count) { ItemManager::instance->AddItem(itemId, count - Count(itemId)); }
    static void PassSeconds(double seconds) { engine::WallClock::Advance(engine::TimeSpan::FromSeconds(seconds)); }
    static void PassDays(double days) { engine::WallClock::Advance(engine::TimeSpan::FromDays(days)); }

private:
    void Launch() {
        services = {Spawn("<Node><FileUtil/><ItemManager/></Node>")};
        for (const char* path : {"Services/Platform", "Services/Interface", "Services/Systems"}) {
            services.insert(services.begin(), Instantiate(Templates::Require(path)));
        }
        RunFrames();
    }

    std::vector<Ref<Node>> services;
};

}  // namespace lumenar
