#pragma once
#include "core/log/Log.h"
#include "core/log/VelkoLog.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "support/SceneTest.h"

namespace lumenar {

/// A test with the services' log and the game code's log switched on.
class CoreTest : public engine::SceneTest {
protected:
    CoreTest() {
        Log::SetPrintLogTypes(PrintLogLevel::ALL);
        VelkoLog::Open();
    }

    /// Makes a file part of the game's content, such as "data/items.xml".
    static void BuildIn(const std::string& path, std::string_view bytes) {
        const auto folder = engine::SaveFolder::Path() / "built-in";
        ASSERT_TRUE(engine::Files::Write(folder / path, bytes));
        engine::Assets::Mount(folder);
    }
};

}  // namespace lumenar
