#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct ObstacleAnimClipData;

/// How buildings play their clips.
enum class ObstacleAnimType {
    无,
    待机循环,
    待机循环加距离触发,
    播放一次加距离触发,
    距离触发加待机循环,
    待机循环加碰撞触发,
    随机动画,
};

/// A clip of an obstacle or a building, by name.
struct ObstacleAnimClip {
    static void Describe(Type<ObstacleAnimClip>& type);
    static ObstacleAnimClip FromStored(const ObstacleAnimClipData& data);
    ObstacleAnimClipData ToStored() const;

    std::string clip;
    float speed = 1;
    int wrapMode = 8;  ///< a WrapMode's number; at first it holds the last pose
};

}  // namespace lumenar
