/*
 * Plays a one-second hum through a SoundSource, first with playback timed by simulated frames and
 * no device, then by recording what would reach the device and measuring its peak.
 */
#include "engine/audio/SoundSource.h"

#include "engine/resources/Assets.h"
#include "support/Recording.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

class SoundSourceTest : public SceneTest {
protected:
    /// The loudest sample that reaches the device while `copies` of the hum start together.
    float RecordPeak(int copies) {
        return LoudestSample([&] {
            for (int i = 0; i < copies; ++i) source->PlayOneShot(hum);
        });
    }

    std::shared_ptr<SoundClip> hum = Resources::Require<SoundClip>("Sounds/Hum");
    Ref<SoundSource> source = Spawn(R"(<Node><SoundSource clip="Sounds/Hum"/></Node>)")->Get<SoundSource>();
};

TEST_F(SoundSourceTest, WithoutADeviceAClipPlaysForItsLengthAndWaitsOutAPause) {
    EXPECT_NEAR(hum->Length(), 1, 1e-3f);
    source->Play();
    RunSeconds(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(2);
    source->Play();
    // Half a second was played before the pause, so this brings the clip to 0.9 of its 1 second
    // and the next 0.2 takes it past the end. The 2 seconds spent paused must not count.
    RunSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, StoppingOrDeactivatingCutsLoopsAndOneShots) {
    source->loop = true;
    source->Play();
    RunSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(hum);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(hum);
    source->node->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, TheDeviceHearsTheSourcesVolumeAndAPileOfSoundsDoesNotClip) {
    EXPECT_NEAR(RecordPeak(1), 0.5f, 0.02f);
    // Eight copies in step would add up to about 8 * 0.5 = 4. The mix has to hold that below 1,
    // yet remain clearly louder than a single copy.
    EXPECT_THAT(RecordPeak(8), testing::AllOf(testing::Gt(0.7f), testing::Lt(1)));
    source->volume = 0;
    EXPECT_EQ(RecordPeak(1), 0);
}

}  // namespace
}  // namespace engine
