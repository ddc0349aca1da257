#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Download;

/// Content that arrives later: downloaded once per address and version, unpacked into the save folder and mounted
/// beneath the game's own `Assets`. Its files are only ever read as content. `lumenar-bundle` makes one from a folder.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    static constexpr const char* kExtension = ".bundle";

    /// From the cache if it holds that version, else from the address.
    static std::shared_ptr<Bundle> Load(std::string url, int version);
    static bool IsCached(const std::string& url, int version);
    static void ClearCache();

    Bundle(std::string url, int version);

    Wait Finished();
    bool IsDone() const { return isDone; }
    /// From 0 to 1.
    float Progress() const;
    void Cancel();
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    /// The bundle's template of that name, in whichever of its folders; none if it has none.
    Ref<Template> LoadTemplate(std::string_view name) const;
    /// Takes its files off the assets, where they otherwise stay for good. What has been loaded lives on.
    void Unload();

    /// The engine calls this once a frame.
    void Advance();

private:
    void Install(std::string_view packed) const;

    std::filesystem::path folder;
    std::shared_ptr<Download> download;  ///< null when the cache has it
    std::string error;
    bool isDone = false;
    bool isMounted = false;
};

}  // namespace engine
