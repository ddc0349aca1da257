#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Camera;
class ClipPlayer;
struct Clip;
}  // namespace engine

namespace lumenar {

class SegmentGeneratorEditorBehavior;

/// The opening cut-scene: plays a clip under its own camera, starts the run, and glides that camera into the follow
/// camera. It also owns the start roads and the start scenery, both numbered from 1.
class StartCGCtrl : public Component {
public:
    static void Describe(Type<StartCGCtrl>& type);
    static Ref<StartCGCtrl> Instance() { return SceneSingleton<StartCGCtrl>(); }

    Ref<engine::ClipPlayer> anim;
    std::shared_ptr<engine::Clip> CGAnim;
    Ref<Node> camTarget;
    Ref<engine::Camera> startCamera;
    std::vector<Ref<Node>> startScene;
    std::vector<Ref<SegmentGeneratorEditorBehavior>> startRoads;

    void StartCG();
    void CreateStartRoadModel(int id);
    /// Below 2 the scenery stays as the scene has it.
    void SetStartScene(int sceneID);

private:
    void OnCreated() override;
    void Step() override;

    Routine PlayCG();
    void Glide();
    void EndCG();
    void ShowGameUI();

    Ref<engine::Camera> mainCamera;
    bool tweenCamera = false;
    float upTime = 0;
};

}  // namespace lumenar
