/*
 * Describes a large obstacle as one record that owns its parts by value: extra actions, part
 * animations, a curved flight, a debuff, polyline events, key frames and camera settings. The
 * parts are declared first, because the obstacle holds them in optionals and vectors that need
 * complete types. Optionals built in place exist from the start with their part's defaults, and
 * the others start empty. Two parts also hold references bound at run time, so their SetData does
 * more than a plain assignment.
 */
#pragma once
#include "road/data/records/DormantRecords.h"
#include "road/data/records/MotionRecords.h"

namespace lumenar {

// A larger obstacle record and its parts. They can be stored alone; no plan holds them and the run does not read them.

enum class ObstacleMoreState { 初始化, 激活 };
// Numbered from 0 to 4 in this order, so a name added anywhere but at the end renumbers those
// after it.
enum class ObstacleMoreItemType { 显示, 隐藏, 移动, 旋转, 动画 };
enum class ObstacleDebuffType { NPC, 自己 };

/// An animation's wrap mode under the names that files use.
enum class StoredWrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
// Maps the extra name "Clamp" to "Once", as the enum has no Clamp entry of its own; other names
// come back as given, so "Loop" stays "Loop". The match is case-sensitive. The unnamed first
// parameter only selects this overload by enum type, and its value is not used. Apart from the
// literal "Once", the returned view points into the caller's text, which must outlive it.
constexpr std::string_view FirstName(StoredWrapMode, std::string_view name) { return name == "Clamp" ? "Once" : name; }

/// A timed extra action.
struct ObstacleMoreData : IDataSerializable {
    ObstacleMoreState state = ObstacleMoreState::初始化;
    float gapTime = 0;
    ObstacleMoreItemType type = ObstacleMoreItemType::显示;
    Vec3 Vec;
    float time = 0;
    StoredText str;

    // Plain assignment copies this reference as well, so use SetData where the receiver has to
    // keep its own node.
    Ref<Node> target;  ///< bound at run time

    void Serialize(DataSerializer& serializer) override;
    /// Copies the stored fields only.
    void SetData(const ObstacleMoreData& other);
};
struct ObstacleMoreDataFactory : DefaultDataSerializableFactory<ObstacleMoreData> {};

/// One animated part.
struct ObstacleMultiAnimData : IDataSerializable {
    Vec3 animTargetPos;
    bool isActive = false;
    float nextTime = 0.2f;
    bool defShow = true;
    bool activeShow = true;
    StoredText animName = "";
    float speed = 1;
    // Once has the value 1. A zero-initialised field would be Default instead, so the initialiser
    // matters.
    StoredWrapMode wrapMode = StoredWrapMode::Once;
    bool isMove = false;
    Vec3 moveVec;
    float moveTime = 0.8f;
    bool isRot = false;
    Vec3 rotVec;  ///< Euler degrees
    float rotTime = 0.8f;

    Ref<Node> animTarget;  ///< bound at run time
    // Kept as a pair with animTarget: SetData preserves both, while plain assignment takes both
    // from the source.
    Ref<Component> anim;   ///< likewise

    void Serialize(DataSerializer& serializer) override;
    /// Copies the stored fields only.
    void SetData(const ObstacleMultiAnimData& other);
};
struct ObstacleMultiAnimDataFactory : DefaultDataSerializableFactory<ObstacleMultiAnimData> {};

/// How long the part animations stay active.
struct ObstacleMultiAnimTriggerData : IDataSerializable {
    float activeTime = 2;

    void Serialize(DataSerializer& serializer) override;
    // Copies everything by assignment, which is enough for a record whose only field is stored
    // data.
    void SetData(const ObstacleMultiAnimTriggerData& other) { *this = other; }
};
struct ObstacleMultiAnimTriggerDataFactory : DefaultDataSerializableFactory<ObstacleMultiAnimTriggerData> {};

/// A curved flight.
struct ObstacleComponentCurvedVO : IDataSerializable {
    bool isOpen = true;
    // Two coordinates held in the record, not a node reference, so SetData copies them with the
    // rest.
    Vec2 target;
    float distance = 100;
    float duration = 2;

    void Serialize(DataSerializer& serializer) override;
    void SetData(const ObstacleComponentCurvedVO& other) { *this = other; }
};
struct ObstacleComponentCurvedFactory : DefaultDataSerializableFactory<ObstacleComponentCurvedVO> {};

/// A debuff that the obstacle puts on a runner.
struct ObstacleComponentDebuffVO : IDataSerializable {
    float debuffLifeTime = 2;
    float debuffAddSpeed = 1;
    float debuffRemoveSpeed = 1;
    float debuffMin = 0;
    float debuffMax = 100;
    // Starts midway between debuffMin 0 and debuffMax 100. The record does not enforce the range:
    // raising debuffMin to 60 leaves this at 50, below the new minimum, until other code adjusts
    // it.
    float debuffCurr = 50;
    ObstacleDebuffType debuffType = ObstacleDebuffType::NPC;
    int debuffOtherId = 1;
    // An int, unlike the float distances of the other records, so a fractional distance loses its
    // fraction when assigned.
    int debuffOtherRemoveDistance = 48;
    StoredArray<int> debuffSeflLiveIdList = std::vector<int>();

    void Serialize(DataSerializer& serializer) override;
    void SetData(const ObstacleComponentDebuffVO& other) { *this = other; }
};
struct ObstacleComponentDebuffFactory : DefaultDataSerializableFactory<ObstacleComponentDebuffVO> {};

/// Settings of a key-frame animation.
struct KeyframeAnimAttributeData : IDataSerializable {
    int keyframeAnimType = 0;
    int keyframe = 0;
    int totalFrame = 0;
    float time = 0;
    StoredText runAnimName;
    StoredText keyframeAnimName;
    float playerSpeed = 0;
    int wayPointIndex = 0;
    // Kept beside wayPointIndex as a separate number; the record does not check either against a
    // path.
    float deltaDistance = 0;
    Vec3 position;

    void Serialize(DataSerializer& serializer) override;
};
struct KeyframeAnimAttributeFactory : DefaultDataSerializableFactory<KeyframeAnimAttributeData> {};

/// Where a caught object is held.
struct CatchObstacleInfoData : IDataSerializable {
    Vec3 localPosition;
    Vec3 localRotation;  ///< Euler degrees
    Vec3 localScale;

    void Serialize(DataSerializer& serializer) override;
};
struct CatchObstacleInfoFactory : DefaultDataSerializableFactory<CatchObstacleInfoData> {};

/// The animation of one section of a polyline.
struct BrokenLineAnimEventData : IDataSerializable {
    // A bare number with no enum behind it in this record, so the compiler will accept a value
    // that has no meaning.
    int type = 0;
    StoredText animName;
    float animSpeed = 0;
    bool loop = false;
    float moveSpeed = 0;
    bool isExpend = false;

    void Serialize(DataSerializer& serializer) override;
};
struct BrokenLineAnimEventFactory : DefaultDataSerializableFactory<BrokenLineAnimEventData> {};

/// The extended obstacle.
struct ObstacleComponentFieldInfoData1 : IDataSerializable {
    bool isSpawned = false;
    bool isHide = false;
    int containerId = 0;  ///< the container it is placed in
    int obstacleID = 0;
    float moveSpeed = 0;
    float activeDistance = 0;
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    // A radius and a box size are both kept, and nothing in the record says which applies. The
    // radius starts at 1 and the box at 3 by 3 by 1, so neither shape begins empty.
    float colliderRadius = 1;
    Vec3 colliderCenter;
    Vec3 colliderSize{3, 3, 1};
    int activeType = 0;
    // Starts empty, as do catchObsInfo, the two clips, keyframeAttribute and the camera record.
    // Test for a value before reading through it.
    std::optional<TriggerTargetData> triggerTargetInfo;
    int spaceType = 0;
    Vec3 moveStart;
    Vec3 moveEnd;
    Vec3 PointB;
    float rotationSmooth = 0;
    bool isLoop = false;
    bool AutoClose = true;
    StoredArray<Vec3> splineNodePos;
    // Separate from splineNodePos, with nothing to tie the lengths together. Code that adds or
    // removes a node should update both arrays.
    StoredArray<Quat> splineNodeRot;
    int openType = 0;
    StoredArray<Vec3> brokenLinePos;
    StoredArray<BrokenLineAnimEventData> brokenLineAnimEvent;
    std::optional<CatchObstacleInfoData> catchObsInfo;
    int spawnType = 0;
    int spawnID = 0;
    int catchAnimID = 0;
    float startSpeed = 0;
    Vec3 bounceTarget;
    Vec3 bounceStart;
    Vec3 openMechanism1;
    Vec3 openMechanism2;
    Vec3 openMechanism3;
    Vec3 openMechanism4;
    // Starts at 0 and is independent of the four positions above. There is no slot for a fifth, so
    // a count above 4 has no matching position.
    int mechanismCount = 0;
    bool isCanShift = false;
    float upSpeed = 15;
    float flySpeed = 15;
    float gravity = 15;
    float accTime = 0.7f;
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    int aiType = 0;
    bool random = false;
    float randomRate = 0;
    int totemsAniID = 1;
    float activeAnimDis = 1;
    bool isFowardPlay = true;
    bool isActiveTargetEffect = true;
    int resurrectionType = 0;
    Vec3 resurrectPos;
    StoredArray<ObstacleMoreData> moreDataList = std::vector<ObstacleMoreData>();
    // Built in place, so it holds a value at once: isOpen true, distance 100, duration 2. Without
    // in_place the optional would start empty. To express that there is no flight, reset it or
    // clear isOpen.
    std::optional<ObstacleComponentCurvedVO> obstacleCurved{std::in_place};
    std::optional<ObstacleComponentDebuffVO> obstacleDebuff{std::in_place};
    int animType = 0;
    std::optional<ObstacleAnimClipData> animClip;
    std::optional<ObstacleAnimClipData> activeAnimClip;
    StoredArray<std::string> idleAnimNames;
    // Also present from the start, so a test for a value succeeds before any animation has been
    // configured. Its animName and flags tell more than its presence does.
    std::optional<ObstacleMultiAnimData> multiAnimDef{std::in_place};
    // Copying the obstacle by assignment goes through the elements' own copying, not through
    // SetData, so their run-time references are taken over too.
    StoredArray<ObstacleMultiAnimData> multiAnimList = std::vector<ObstacleMultiAnimData>();
    std::optional<ObstacleMultiAnimTriggerData> multiAnimTriggerData{std::in_place};
    float minRandomTime = 0;
    // Nothing here keeps this at or above minRandomTime. Both start at 0, which is a range of zero
    // length.
    float maxRandomTime = 0;
    int particleType = 0;
    float activeParticleDis = 0;
    bool isRender = true;
    bool openDistanceMode = false;
    std::optional<KeyframeAnimAttributeData> keyframeAttribute;
    int cameraParamType = 0;
    // Independent of cameraParamType: the number can be set while this is empty, so the type alone
    // does not prove that a record is present.
    std::optional<CameraParameterRecorderData> cameraParameterRecorderData;
    bool skillProtected = false;

    void Serialize(DataSerializer& serializer) override;
};

}  // namespace lumenar
