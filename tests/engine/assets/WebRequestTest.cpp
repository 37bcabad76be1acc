/*
 * Runs web requests against a loopback server and files in the test's home directory, and checks
 * what they deliver, cache and refuse. Finished steps frames until a request is done, so that its
 * result can be read at once. Bundles are told apart by the width of their one picture, which
 * shows whether an answer came from the server or from the cache.
 */
#include "engine/assets/WebRequest.h"

#include "bake/core/BundleWriter.h"
#include "bake/core/Files.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

class WebRequests : public WorldTest {
protected:
    static std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); })) << request->Url();
        return request;
    }

    static std::string BundleOfWidth(int width) { return bake::TextureBundle("picture", Image(width, 1)); }

    // 0 when no picture comes of it.
    static int CachedWidth(const std::string& url, int version) {
        const auto bundle = Finished(WebRequest::GetCached(url, version))->AsBundle();
        return bundle ? std::static_pointer_cast<Texture>(bundle->mainAsset)->Width() : 0;
    }

    // Each call overwrites the same file, so a test has one such file at a time.
    std::string FileWith(const std::string& bytes) {
        WriteFile(home.Path() / "my file", bytes);
        return FileUrl(home.Path() / "my file");
    }

    static auto CachedFiles() { return bake::FilesBelow(Shared<Paths>().cache); }
};

TEST_F(WebRequests, AFileIsThereInTheNextFrameAndGoesWithItsRequest) {
    const int assetsBefore = Asset::LiveCount();
    auto request = WebRequest::Get(FileWith(EncodePng(Image(5, 3))));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Bytes(), "");
    Frames();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Progress(), 1);
    EXPECT_EQ(request->AsTexture()->Width(), 5);
    EXPECT_FALSE(request->AsBundle());
    // The count falls back only if nothing but the request kept the texture.
    request.reset();
    EXPECT_EQ(Asset::LiveCount(), assetsBefore);
}

TEST_F(WebRequests, ABundleComesFromTheServerOnceForEachVersion) {
    LoopbackServer server;
    // The query climbs out of directories, yet both cached files must be found below the cache
    // directory at the end.
    const std::string url = server.Serve("/pack", BundleOfWidth(3)) + "?x=/../../../escape";
    EXPECT_EQ(CachedWidth(url, 1), 3);

    server.Serve("/pack", BundleOfWidth(4));
    // Width 3 after a restart, while the server offers 4, can only come from the disk.
    Restart();
    EXPECT_EQ(CachedWidth(url, 1), 3);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(CachedWidth(url, 2), 4);
    EXPECT_EQ(CachedFiles().size(), 2u);
}

TEST_F(WebRequests, TheCacheKeepsNothingDamagedAndMayBeUnwritable) {
    LoopbackServer server;
    const std::string url = server.Serve("/pack", "<html>Please log in</html>");
    EXPECT_EQ(CachedWidth(url, 1), 0);
    EXPECT_TRUE(CachedFiles().empty());

    server.Serve("/pack", BundleOfWidth(3));
    EXPECT_EQ(CachedWidth(url, 1), 3);
    std::string cached = ReadFile(CachedFiles().at(0)).value();
    // One flipped bit in the picture's end marker: the copy must be rejected and fetched again,
    // which gives the new width 4.
    cached[cached.find("IEND")] ^= 1;
    WriteFile(CachedFiles().at(0), cached);
    server.Serve("/pack", BundleOfWidth(4));
    EXPECT_EQ(CachedWidth(url, 1), 4);

    // Nothing can be created below /dev/null, as it is no directory, so the bundle has to arrive
    // without being stored.
    Shared<Paths>().cache = "/dev/null/cache";
    EXPECT_EQ(CachedWidth(url, 1), 4);
}

TEST_F(WebRequests, FailuresGiveAnErrorAndNoBytes) {
    LoopbackServer server;
    const std::string secret = FileWith("secret");
    EXPECT_EQ(Finished(WebRequest::Get(server.Answer("/on", {.redirectTo = server.Serve("/ok", "hi")})))->Bytes(),
              "hi");
    // An answer cut short, one that claims 2^40 bytes, a redirect to itself and the endless
    // /dev/zero must each end in an error rather than a wait. A redirect from the server to a
    // local file is refused, though Get reads a file URL that it is given directly.
    for (const std::string& url : {
             server.Url("/absent"),
             server.Answer("/broken", {.body = "oops", .status = 500}),
             server.Answer("/cut", {.body = "half", .claimedLength = 8}),
             server.Answer("/huge", {.body = "start", .claimedLength = size_t(1) << 40}),
             server.Answer("/round", {.redirectTo = "/round"}),
             server.Answer("/thief", {.redirectTo = secret}),
             secret + ".absent",
             FileUrl("/dev/zero"),
             std::string("ftp://127.0.0.1/file"),
             std::string(),
         }) {
        const auto request = Finished(WebRequest::Get(url));
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Bytes(), "") << url;
    }
}

TEST_F(WebRequests, ASilentServerHoldsUpNeitherFilesNorQuitting) {
    LoopbackServer server;
    std::vector<std::shared_ptr<WebRequest>> stuck;
    for (int i = 0; i < 6; ++i) stuck.push_back(WebRequest::Get(server.Answer("/slow", {.hangs = true})));
    const auto file = WebRequest::Get(FileWith("here"));
    Frames(3);
    EXPECT_EQ(file->Bytes(), "here");
    EXPECT_FALSE(stuck[0]->IsDone());
    // Restarting with six transfers still open must not wait for them.
    Restart();
}

}  // namespace
}  // namespace lark
