/*
 * Tests downloads, bundles and the Java bridge against a server inside the test process, without
 * needing the network. A request is started, frames are run until it is answered, and then its
 * body or error is read; the server's list of requests shows what was really sent. Bundles add an
 * archive format and a cache keyed by address and version on top of the downloads, and the bridge
 * likewise delivers its answers in a later frame.
 */
#include "engine/net/Download.h"

#include <thread>

#include "engine/bridge/JavaBridge.h"
#include "engine/net/Bundle.h"
#include "engine/net/BundleArchive.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "support/LoopbackServer.h"
#include "support/Mutation.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::Pair;

class Net : public SceneTest {
protected:
    template <class Request>
    static std::shared_ptr<Request> Finish(std::shared_ptr<Request> request) {
        // Even a local file or a cached bundle must not be done at once, so callers can rely on
        // the answer coming after the call has returned.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(RunUntilAnswered([&] { return request->IsDone(); }));
        return request;
    }

    LoopbackServer server;
};

TEST_F(Net, GetsAddressesAndFilesAndPostsForms) {
    server.Serve("/a", "answer");
    Files::Write(SaveFolder::Path() / "local", "on disk");
    EXPECT_EQ(Finish(Download::Get(server.Url("/a")))->Body(), "answer");
    EXPECT_EQ(Finish(Download::Get("file://" + (SaveFolder::Path() / "local").string()))->Body(), "on disk");

    // The length is given because a string built from the literal alone would stop at the zero
    // byte.
    const std::string bytes("\0\xff", 2);
    Finish(Download::Post(server.Url("/a"), Form().Add("id", 7).Add("name", "灯 &=")));
    Finish(Download::Post(server.Url("/a"), Form().Add("id", 8).AddFile("shot", bytes, "a.png", "image/png")));
    // Index 0 is the first Get; the file address did not go to the server. The & and = in the name
    // would split the field if the form did not escape them.
    EXPECT_THAT(server.Requests().at(1).fields, ElementsAre(Pair("id", "7"), Pair("name", "灯 &=")));
    EXPECT_THAT(server.Requests().at(2).fields, ElementsAre(Pair("id", "8"), Pair("shot", bytes)));
}

TEST_F(Net, AFailureHasAReasonAndNoBody) {
    server.Serve("/big", std::string(2000, 'x'));
    server.ServeCutShort("/cut", std::string(500, 'x'));
    server.Handle("/slow", [](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return LoopbackServer::Response{"late"};
    });
    const struct {
        std::string url, reason;
        float seconds = 10;
    } cases[] = {{server.Url("/none"), "404"},     {server.Url("/big"), "larger"},
                 {server.Url("/cut"), "partial"},  {server.Url("/slow"), "Timeout", 0.05f},
                 {"/no/server", "no web or file"}, {"file:///dev/zero", "cannot be read"}};
    for (const auto& [url, reason, seconds] : cases) {
        // The limit of 1000 bytes makes the 2000 of /big too large, while the 500 of /cut stay
        // below it and fail for being incomplete. /slow answers after 0.3 seconds but is given
        // 0.05; the other rows keep the default of 10.
        const auto download = Finish(Download::Get(url, {seconds, 1000}));
        EXPECT_THAT(download->Error(), HasSubstr(reason));
        EXPECT_EQ(download->Body(), "");
    }
}

TEST_F(Net, ABundleIsFetchedOncePerVersionAndReplacesNothing) {
    server.Serve("/b", BundleArchive::Pack({{"Far/Guest.xml", "<Node tag='Guest'/>"}, {"data/items.xml", "evil"}}));
    const auto bundle = Finish(Bundle::Load(server.Url("/b"), 1));
    EXPECT_EQ(bundle->LoadTemplate("Guest")->Tag(), "Guest");
    EXPECT_NE(Assets::ReadText("data/items"), "evil");

    EXPECT_FALSE(Finish(Bundle::Load(server.Url("/b"), 1))->Failed());
    EXPECT_EQ(server.Requests().size(), 1u);
    Finish(Bundle::Load(server.Url("/b"), 2));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Net, AHostileOrDamagedBundleIsRefusedWhole) {
    const std::string sound = BundleArchive::Pack({{"a.xml", std::string(5000, 'x')}});
    std::vector<std::string> bodies{"", "<html/>", sound.substr(0, sound.size() / 2)};
    // Each path leaves the bundle's folder, uses a backslash, or needs a.xml to be a file and a
    // folder at once. A good entry is packed first, so the test also shows that one bad entry
    // spoils the whole bundle.
    for (const char* path : {"../escape", "/absolute", "a/../../escape", "a\\b", "a.xml/b"}) {
        bodies.push_back(BundleArchive::Pack({{"a.xml", "<Node/>"}, {path, "x"}}));
    }
    for (const std::string& body : bodies) {
        server.Serve("/b", body);
        EXPECT_TRUE(Finish(Bundle::Load(server.Url("/b"), 1))->Failed());
        // The loop depends on this too: it reuses one address and version, so a cached failure
        // would hide the bodies that follow.
        EXPECT_FALSE(Bundle::IsCached(server.Url("/b"), 1));
    }
    EXPECT_THROW(BundleArchive::Unpack(sound, 1000), std::runtime_error);
}

TEST(BundleArchiveTest, AMutatedArchiveIsRefusedOrUnchanged) {
    const BundleArchive::Entries entries{{"a.xml", "<Node/>"}, {"Pets/b.glb", std::string(500, 'x')}};
    const std::string sound = BundleArchive::Pack(entries);
    // The fixed seed makes a failing round repeatable. A mutated archive may either unpack to the
    // same entries or throw this one message; an exception of another type is not caught and fails
    // the test.
    RandomStream random(1);
    for (int round = 0; round < 1000; ++round) {
        try {
            EXPECT_EQ(BundleArchive::Unpack(Mutated(sound, random)), entries);
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "The bundle is damaged");
        }
    }
}

struct Inbox : Component {
    static void Describe(Type<Inbox>& type) { type.Method("OnResult", &Inbox::OnResult); }
    void OnResult(const std::string& text) { received = text; }

    std::string received;
};

using Bridge = SceneTest;

TEST_F(Bridge, CallsByArgumentTypesAndAnswersInALaterFrame) {
    JavaBridge::Define("com.example.Api")
        .Method("kind", [](int) { return "int"; })
        .Method("kind", [](JavaActivity, const std::string&) { return "text"; })
        .Method("ask", [](const std::string& method) { JavaBridge::Answer("Inbox", method, "yes"); });
    const JavaClass api("com.example.Api");
    EXPECT_EQ(api.Call<std::string>("kind", 1), "int");
    EXPECT_EQ(api.Call<std::string>("kind", JavaActivity(), "a"), "text");
    // Arguments are matched by exact type, so a float does not fall back to the int overload. The
    // return type is checked as well.
    EXPECT_THROW(api.Call("kind", 1.0f), JavaException);
    EXPECT_THROW(api.Call<bool>("kind", 1), JavaException);
    EXPECT_THROW(JavaClass("com.example.None"), JavaException);

    const auto inbox = Node::Create("Inbox")->Add<Inbox>();
    api.Call("ask", "OnResult");
    // The answer was given during the call itself, yet it must wait for the next frame before it
    // reaches the component.
    EXPECT_EQ(inbox->received, "");
    RunFrames();
    EXPECT_EQ(inbox->received, "yes");
}

}  // namespace
}  // namespace engine
