#pragma once
#include <functional>

#include "game/monsters/waves/MonsterGenerator.h"

namespace lumenar {

/// What a wave and its record have in common.
struct WaveSettings {
    float interval = 3;  ///< seconds before it begins
    bool changeCamera = false;
    int changeCameraId = 0;
    bool changeToMech = false;
    int mechId = 0;
    bool useFirstView = false;
    bool isBossFight = false;
};

/// Holds nothing: the waves are MonsterGneratorConfig.
class MonsterWave {};

/// A wave as a level trigger's record holds it.
struct MonsterGeneratorConfigInfo : WaveSettings {
    std::vector<MonsterGeneratorInfo> generators;
};

/// One wave.
struct MonsterGneratorConfig : WaveSettings {
    static void Describe(Type<MonsterGneratorConfig>& type);

    std::vector<MonsterGenerator> generators;

    int GetTotalNum() const;
    void Update(int looptimes = 0);
};

/// Runs the waves of a battle. A wave is over when the MonsterManager has counted as many removals as it has monsters.
class MonsterGeneratorManager : public Component {
public:
    using AfterFinishCallBack = std::function<void(float delyTime)>;
    /// Asked each frame, with the finished wave's number from 1, until it lets the next one start.
    using AfterWaveFinishCallBack = std::function<bool(int wave)>;

    static void Describe(Type<MonsterGeneratorManager>& type);

    std::vector<MonsterGneratorConfig> generatorConfigs;
    Ref<Node> monsterTarget;  ///< none for the hero
    float finishDelyTime = 0;

    int waveID = 0;  ///< from 0
    int waveTotalNum = 0;
    bool isEnable = false;  ///< the waves are running

    void Init(AfterFinishCallBack onFinish = {}, AfterWaveFinishCallBack onWaveFinish = {});
    void SetWaveCallBack(AfterWaveFinishCallBack callBack) { waveCallBack = std::move(callBack); }
    bool isWaveFinish() const;
    int GetMonsterTotalNum() const;
    void AddMonsterTotalNum(int num) { waveTotalNum += num; }
    void OnHelpCGEnd() { Resume(); }
    void OnHintEnd() { Resume(); }

    /// Leaves `infos` alone when there are no waves.
    void Serialize(std::vector<MonsterGeneratorConfigInfo>& infos) const;
    /// The create points must already be among the node's children.
    void DeSerialize(const std::vector<MonsterGeneratorConfigInfo>& infos);
    /// For editing: a numbered child with an empty path.
    Ref<Node> CreateMovePathPoint();

private:
    void OnEnabled() override { isEnable = false; }
    void Step() override;

    int WaveCount() const { return static_cast<int>(generatorConfigs.size()); }
    void Resume();
    void BeginWave(bool isFirst);
    void EndWave();
    void SetLevelTarget() const;

    AfterFinishCallBack callback;
    AfterWaveFinishCallBack waveCallBack;
    float waveInterval = 3;
    float intervalTime = 0;
    bool isWaitInterval = false;
};

}  // namespace lumenar
