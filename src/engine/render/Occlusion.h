#pragma once
#include <functional>
#include <vector>

namespace engine {

class Camera;
class Renderer;

/// What the game can tell is hidden from a view before it is drawn: renderers that something opaque certainly covers
/// from the camera's eye. Leaving them out changes no pixel, only the work of drawing what fails the depth test.
class Occlusion {
public:
    /// Lists, for a camera about to draw, the renderers that it would see none of.
    using Finder = std::function<std::vector<const Renderer*>(const Camera&)>;

    /// There is one finder; none leaves every renderer in.
    static void SetFinder(Finder finder);
    /// Sorted, for a search.
    static std::vector<const Renderer*> HiddenFrom(const Camera& camera);
};

}  // namespace engine
