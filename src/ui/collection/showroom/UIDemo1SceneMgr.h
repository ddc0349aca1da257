#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The root of the menu's backdrop. It is carried into the run, for the panels that can be opened there; the one that
/// the menu scene brings replaces it.
class UIDemo1SceneMgr : public Component {
public:
    static void Describe(Type<UIDemo1SceneMgr>& type);

    static inline Ref<UIDemo1SceneMgr> instance;

    std::vector<Ref<Node>> ClearPos;  ///< slots emptied whenever the visibility is set
    Ref<Node> objNormalBG, objIptvBG;

    void SetVisible(bool isShow);
    void Reset() { node->Destroy(); }

private:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace lumenar
