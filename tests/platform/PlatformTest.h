#pragma once
#include <functional>

#include "core/items/ItemManager.h"
#include "engine/base/DateTime.h"
#include "engine/bridge/JavaBridge.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "platform/local/LocalPlatform.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/Listeners.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "support/SceneTest.h"

namespace lumenar {

/// The SDK layer over its stand-ins, with an interface that notes what it is asked.
class PlatformTest : public engine::SceneTest, public UIInf {
public:
    using Text = const std::string&;

    PlatformTest() {
        // The Java side as the program starts it, without the methods that a test before put in.
        engine::JavaBridge::Reset();
        local::DefineStandIns();
        engine::WallClock::Set({2024, 3, 5, 12});
    }
    ~PlatformTest() override {
        for (const auto& leave : leaving) leave();
    }

    /// Listens to one of the platform's events, which outlive the test, until the test ends.
    template <class... Args, class Listener>
    void Listen(Listeners<Args...>& event, Listener listener) {
        const int id = event.Add(std::move(listener));
        leaving.emplace_back([&event, id] { event.Remove(id); });
    }

    /// As the launch scene does, and until the first answers have arrived.
    void Start() {
        Spawn("<Node><ItemManager/></Node>");
        Spawn(R"(<Node extends="Services/Platform"/>)");
        TarnvikManager::instance->RegisterUIInf(this);
        RunFrames(3);
    }

    static TarnvikSDK& Sdk() { return *TarnvikManager::instance->tarnvikSDK; }
    static int Owned(int itemId) { return ItemManager::instance->GetItem(itemId).Count(); }
    static std::filesystem::path InSave(Text name) { return engine::SaveFolder::Path() / name; }
    static std::string Saved(Text name) { return engine::Files::Read(InSave(name)).value_or(""); }

    static void FromJava(Text method, Text text) {
        engine::JavaBridge::Answer(java::kSdkNode, method, text);
        RunFrames();
    }

    void ShowAlertTip(Text message) override { tips.push_back(message); }
    void ShowPanel(Text panelName, int) override { panels.push_back(panelName); }
    Ref<Node> getPanel(Text) override { return nullptr; }
    void showNotePanel(NOTE_FROM, NOTE_REASON, Text) override {}

    std::vector<std::string> tips;
    std::vector<std::string> panels;

private:
    std::vector<std::function<void()>> leaving;
};

}  // namespace lumenar
