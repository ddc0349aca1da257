#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The point nodes of a spline, a polyline or a camera path. Those made from a record are named "pivot01" and so on.
class PathPoints {
public:
    std::vector<Ref<Node>> mTransforms;
    bool AutoClose = false;
    bool drawGizmos = true;

    /// At least `least` points, none of them missing.
    bool HasPath(std::size_t least = 2) const;
    /// Destroys the present points and makes new ones below `parent`.
    void RebuildPoints(const std::vector<Vec3>& positions, const std::vector<Quat>& rotations, Ref<Node> parent);
    /// Their local poses. Without points it logs `complaint` and leaves the lists alone.
    void SavePoints(std::vector<Vec3>& positions, std::vector<Quat>& rotations,
                    std::string_view complaint = "移动障碍没有设置引导点") const;

    // For the editing tools.
    void RenameChildren();
    /// By the number after "ScenePoint__" in their names.
    void Sort();
    void Inverse() { std::ranges::reverse(mTransforms); }
    /// 1 when the first name has the greater number, else -1.
    static int CompareString(std::string_view first, std::string_view second);

protected:
    /// HasPath, with a log line when there is none.
    bool RequirePath() const;
};

}  // namespace lumenar
