#pragma once
#include "game/obstacles/motion/MoveSettings.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {

/// One movement that a monster or a camera show can take. Users move a copy of it: see CopyMoveFrom.
class MonsterMovePathConfig : public MoveSettings, public EditorGuides {
public:
    /// The caller has set `type`.
    void DeSerialize(const BaseMovePathInfo& info);

    void DrawEditorGuides(EditorView& view) override;
    void DrawEditorGuidesSelected(EditorView& view) override;
};

/// Picks one of several paths by weight.
class MonsterMovePathController : public Component {
public:
    struct PathConfig {
        static void Describe(Type<PathConfig>& type);

        Ref<MonsterMovePathConfig> mPathCfg;
        float weight = 0;
    };

    static void Describe(Type<MonsterMovePathController>& type);

    std::vector<PathConfig> PathConfigList;

    /// None for an empty list.
    Ref<MonsterMovePathConfig> GetMovePath() const;

private:
    void OnCreated() override;

    float allweight = 0;
};

}  // namespace lumenar
