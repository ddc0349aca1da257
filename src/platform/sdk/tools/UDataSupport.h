#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bundle;
}

namespace lumenar {

/// The host's items and levels, for the tool library. Making one registers it.
class UDataSupport {
public:
    /// Null when the host has none.
    static UDataSupport* Instance() { return instance; }

    UDataSupport() { instance = this; }
    UDataSupport(const UDataSupport&) = delete;
    UDataSupport& operator=(const UDataSupport&) = delete;
    virtual ~UDataSupport() {
        if (instance == this) instance = nullptr;
    }

    virtual void OpenLevel(int levelTo) = 0;
    virtual int PassedGameLevel() = 0;
    virtual int CurrentGameLevel() = 0;
    virtual bool IsGaming() = 0;
    virtual std::string GetPakcageData() = 0;
    virtual int GetItemLevel(int itemId) = 0;
    virtual void UpgradeItemLevel(int itemId, int levelUp) = 0;
    virtual int GetItemCount(int itemId) = 0;
    virtual void AddItemCount(int itemId, int addCount) = 0;
    virtual bool UseItemCount(int itemId, int useCount) = 0;
    virtual std::string GetItemName(int itemId) = 0;

private:
    static inline UDataSupport* instance = nullptr;
};

/// Forwards to the host's `UDataSupport`. Without one it changes nothing.
class UInnerDataManager {
public:
    static void UpgradeItemLevel(int itemId, int levelUp);
    /// A negative count spends; false when that failed.
    static bool ChangeItemCount(int itemId, int changedCount);
    static std::string GetItemName(int itemId);
};

struct UInternalItem {
    int itemId = 0;
    int Count = 0;
};

/// An entry of the tool library's list of bundles.
struct ABInfoVO {
    int id = 0;
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::vector<int> dep;  ///< ids of the bundles that it needs
    std::shared_ptr<engine::Bundle> bundle;
};

}  // namespace lumenar
