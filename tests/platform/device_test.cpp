/*
 * Checks the device layer from its cryptography and decoders up to web requests, the browser and
 * scripted outcomes. The first tests call plain functions or a bare client, while those on
 * PlatformTest drive a whole platform frame by frame. Requests and postponed calls finish in a
 * later frame, so these tests start something, run frames and only then look at the result.
 */
#include "platform/device/browser.h"
#include "platform/device/crypto.h"
#include "platform/device/http_client.h"
#include "platform/loopback_server.h"
#include "platform/platform_test.h"

namespace platform {
namespace {

using namespace testing;

TEST(Crypto, MatchesPublishedVectors) {
    using namespace crypto;
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The key is 32 bytes, which selects AES-256. Its last digits are in capitals, so the decoder
    // has to take both cases.
    const std::string key = *FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F");
    // One full block of 16 bytes comes out as two, 64 hex digits, because padding adds a whole
    // block when the text already fills one.
    EXPECT_THAT(ToHex(EncryptAesEcb(key, *FromHex("00112233445566778899aabbccddeeff"))),
                AllOf(StartsWith("8ea2b7ca516745bfeafc49904b496089"), SizeIs(64)));
    EXPECT_ANY_THROW(EncryptAesEcb("short", "text"));
}

TEST(Crypto, DecodersRefuseWhatNoEncoderWrites) {
    // Lengths 0 to 3 cover each amount of padding, and the empty text must decode to an empty
    // text, not to a failure.
    for (const char* text : {"", "f", "fo", "foo"}) EXPECT_EQ(crypto::FromBase64(crypto::ToBase64(text)), text);
    // "Zg==" is the one spelling of "f": "Zh==" has a leftover bit set, "Zg" lacks its padding and
    // "Z=g=" has it in the wrong place.
    for (const char* text : {"=", "====", "Zg", "Zh==", "Z=g=", "Zm9*"}) EXPECT_FALSE(crypto::FromBase64(text)) << text;
    // An odd number of digits, a letter past f, and a sign that a number parser might let through.
    for (const char* text : {"a", "0g", "-1"}) EXPECT_FALSE(crypto::FromHex(text)) << text;
}

TEST(HttpClient, ASilentServerDoesNotHoldUpAFrame) {
    // The socket listens but never accepts. The system still completes the connection, so the
    // client waits for an answer that doesn't come.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one and getsockname reads it back. Each
    // call returns 0 on success.
    ASSERT_FALSE(bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size));
    setenv("no_proxy", "127.0.0.1", 1);

    HttpClient http;
    const auto reply = http.Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));
    // Each update must return with the request still pending; one that waited for the server would
    // hang the test here.
    for (int frame = 0; frame < 100; ++frame) http.Update();
    EXPECT_FALSE(reply->isDone);
    close(listener);
}

TEST_F(PlatformTest, OnlyWebAddressesAreFetchedOrOpened) {
    for (const std::string& url : {"file://" + folder.File("settings.json"), std::string("/json/"),
                                   std::string("https://a b"), std::string("--help"), std::string("http://")}) {
        const auto reply = device->Http().Get(url);
        // Even a refused address is reported a frame later, so callers see one order of events for
        // all requests.
        EXPECT_FALSE(reply->isDone);
        Frames();
        EXPECT_TRUE(reply->isDone && !reply->Succeeded() && reply->body.empty()) << url;
        EXPECT_FALSE(device->Browser().Open(url)) << url;
    }
    EXPECT_TRUE(device->Browser().Open("https://example.org/privacy?a=1"));
}

TEST_F(PlatformTest, NetworkOffFailsRequestsUntilItIsBack) {
    LoopbackServer server;
    server.Answer("fine");
    // The same device goes from off to on, so the failure must not stick.
    for (const bool isOn : {false, true}) {
        device->Script("network", isOn ? "on" : "off");
        const auto reply = device->Http().PostJson(server.host + "/echo", "{}");
        Frames();
        EXPECT_EQ(device->IsReachable(), isOn);
        EXPECT_EQ(reply->Succeeded(), isOn);
    }
    EXPECT_THAT(server.LastRequest(), AllOf(StartsWith("POST /echo"), HasSubstr("application/json"), EndsWith("{}")));
}

TEST_F(PlatformTest, AMistypedScriptIsAnError) {
    // A wrong name, a wrong outcome, and a known outcome with something after it are all refused.
    const std::pair<const char*, const char*> cases[] = {
        {"netwrok", "off"}, {"network", "of"}, {"network", "off 3"}, {"reminders", "open"}};
    for (const auto& [name, outcome] : cases) EXPECT_THROW(device->Script(name, outcome), std::invalid_argument);
}

TEST_F(PlatformTest, AnAnswerThatAsksAgainIsServedAFrameLater) {
    std::string order;
    device->Later([&] {
        order += "a";
        // Queued while the frame's calls are being served, this one waits for the next frame.
        // Otherwise a call that keeps asking again would never let the frame end.
        device->Later([&] { order += "c"; });
    });
    device->Later([&] { order += "b"; });
    Frames();
    EXPECT_EQ(order, "ab");
    Frames();
    EXPECT_EQ(order, "abc");
}

}  // namespace
}  // namespace platform
