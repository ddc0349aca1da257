#pragma once
#include <deque>

#include "core/Callbacks.h"
#include "game/run/pool/PrefabLightData.h"

namespace lumenar {

class Segment;

/// Builds road pieces, named "Road_<theme>_<id>", and keeps those that are not on the road. It also owns the figure
/// that the loading screen shows, of which the pieces fill the first 0.6.
class AssetManager : public Component {
public:
    using OnAssetLoaded = CallBack_Void;

    static constexpr Vec3 initLocation{0, 10000, 0};  ///< where pieces are parked
    static constexpr int countThemes = 4;

    static void Describe(Type<AssetManager>& type);
    static Ref<AssetManager> Instance() { return SceneSingleton<AssetManager>(); }

    /// Null when the file is missing or holds no segment.
    static std::shared_ptr<Segment> LoadRoadSystemSegment(std::string_view segmentName);
    static std::string RoadAssetPath(int sceneID, int mapID);
    static std::string TutorialRoadAssetPath(int roadID);

    int tutorialRoadsNum = 3;
    std::vector<Ref<Node>> TutorialRoads;
    int SceneId = 1;
    float loadPercent = 0;

    /// Builds every piece that the map sequence can ask for, one a frame.
    void LoadAsset(OnAssetLoaded callBack);
    /// In place of LoadAsset, for a defense level.
    Routine LoadDefenseSceneAsset(OnAssetLoaded callBack);

    /// A parked piece, which is inactive; else a new one; else none.
    Ref<Node> GetRoad(int themeId, int id);
    Ref<Node> getObject(const std::string& tag);
    void addObject(Ref<Node> piece, bool isActive = true);
    Ref<Node> GetRoadSystemObj(std::string_view segmentName);

    bool IsTutorialEnd() const { return tutorialId >= tutorialRoadsNum; }
    Ref<Node> GetTutorialRoad();

    void ImportLightData();
    void AddLightData(Ref<Node> obj) const;

private:
    Routine LoadSceneAsset(OnAssetLoaded callBack);
    /// Builds and parks copies of a piece; returns how many.
    int Stock(const std::string& name, int count);

    engine::StringMap<std::deque<Ref<Node>>> parked;  ///< by name, which includes the theme
    std::optional<LightTable> lightList;
    int tutorialId = 0;
};

}  // namespace lumenar
