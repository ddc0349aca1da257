#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

enum class AnimatorEventType;
enum class Gesture;

/// The kinds of scripted step. Level files store these numbers; ExecuteSteps.cpp says what each does.
enum class ExecuteType {
    发送人物动画事件,
    发送其他动画事件,
    镜头切换,
    射击参数变化,
    简单出怪,
    复杂出怪,
    分叉路选择,
    显示坦克,
    结束后是否用坦克,
    停下来消灭特定怪物,
    修改人物移动速度,
    启动摄像机展示,
    结束后是否允许开火,
    允许开火,
    切换到自由射击,
    触发移动,
    恢复摄像机参数,
    人物反向,
    人物正向,
    反向跑,
    慢镜头,
    生成飞行怪,
    显示障碍方案,
    人物停止,
    正向跑,
    结束复杂生怪,
    震屏,
    开始跑酷,
    开始射击,
    开启人物随引导线旋转,
    关闭人物随引导线旋转,
    跟随人物移动,
    停止开火,
    停止射击镜头拉近效果,
    启用射击镜头拉近效果,
    关卡结束,
    发送怪物状态机事件,
    射击不检测无UV路段,
    射击检测无UV路段,
    相机淡入,
    相机淡出,
    修改路径ID,
    跳过下次镜头切换,
    开启镜头模糊,
    关闭镜头模糊,
    清除人物身后怪物,
    显示BOSS预警,
    跑酷新手引导,
    射击新手引导,
    结束跑酷新手引导,
    发送游戏中日志,
};

enum class ShootTutorialStep { 点击屏幕射击, 使用Glimrod技能, 使用武器技能 };

/// One scripted step. `executeType` decides which of the arguments it reads.
struct ExecuteConfig {
    int ExecuteId = 0;  ///< orders the after-wave queue when it is saved
    int waveId = 0;     ///< the wave, from 1, after which an after-wave step runs
    std::string cameraName;
    float startTime = 0;  ///< seconds from the start of the queue
    ExecuteType executeType = ExecuteType::发送人物动画事件;
    AnimatorEventType aniType{};
    int aniparam = 0;
    float aniSecondParam = 5;  ///< also a distance limit, a fade's wait, a blur's distance or an angle
    int ID = 0;
    std::string aniname;
    std::string TargetIDs;  ///< with commas
    int TargetNum = 0;
    int pathId = 0;  ///< a camera path, from 1
    float fixPlayerSpeed = 0;
    float timeScale = 1;
    float timeScaleTime = 2;  ///< real seconds
    int obstacleID = 0;       ///< a plan, from 1
    float durationTime = 0;
    float shakeIntensity = 0;
    float shakeTime = 0;
    Color color = Color::Clear();
    std::string tutorialTextString;  ///< a language key
    float tutorialShowTime = 2;
    Gesture gesture{};
    ShootTutorialStep shootTutorialStep = ShootTutorialStep::点击屏幕射击;
};

/// Shared by a trigger's record and every trigger placed from it. Null is "no queue", which differs from an empty one.
using ExecuteQueue = std::shared_ptr<std::vector<ExecuteConfig>>;

}  // namespace lumenar
