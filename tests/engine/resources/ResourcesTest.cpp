#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

/// Counts how often each kind is read from its "file".
template <bool isKept>
struct Counted {
    static constexpr bool kKeptWhenUnused = isKept;
    static inline int reads = 0;
    static std::shared_ptr<Counted> LoadResource(std::string_view path) {
        if (path == "absent") return nullptr;
        ++reads;
        return std::make_shared<Counted>();
    }
};

struct Plain {
    static inline int reads = 0;
    static std::shared_ptr<Plain> LoadResource(std::string_view) {
        ++reads;
        return std::make_shared<Plain>();
    }
};

template <class T>
int ReadsAfterReleaseAndReload(std::string_view path) {
    T::reads = 0;
    Resources::Load<T>(path);
    Resources::ReleaseUnused();
    Resources::Load<T>(path);
    return T::reads;
}

TEST(ResourcesTest, ReleaseUnusedFreesWhatNothingHoldsButKeepsTheKeptKinds) {
    EXPECT_EQ(ReadsAfterReleaseAndReload<Counted<false>>("a"), 2);
    EXPECT_EQ(ReadsAfterReleaseAndReload<Plain>("a"), 2);
    EXPECT_EQ(ReadsAfterReleaseAndReload<Counted<true>>("a"), 1);

    // What is still held survives a release, kept or not, and a missing one is asked for again.
    Counted<false>::reads = 0;
    const auto held = Resources::Load<Counted<false>>("held");
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<Counted<false>>("held"), held);
    EXPECT_EQ(Counted<false>::reads, 1);
    EXPECT_EQ(Resources::Load<Counted<true>>("absent"), nullptr);
}

// A downloaded or laid-over picture is only pixels to the game; one too large to hold is refused unread.
TEST(ResourcesTest, APictureLargerThanTheLimitsIsRefusedBeforeItIsDecoded) {
    const struct {
        int width, height;
        bool isRefused;
    } cases[] = {{64, 64, false}, {Image::kMaxSide, 1, false}, {Image::kMaxSide + 1, 1, true},
                 {1, Image::kMaxSide + 1, true}, {4096, 4096, false}, {4096, 4097, true}};
    for (const auto& picture : cases) {
        const std::string png = Image(picture.width, picture.height).EncodeOpaquePng();
        ASSERT_FALSE(png.empty());
        EXPECT_EQ(!Image::Decode(png), picture.isRefused) << picture.width << "x" << picture.height;
    }
}

}  // namespace
}  // namespace engine
