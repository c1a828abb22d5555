#include "Platform/http/HttpClient.h"
#include "Platform/http/NetworkHttpClient.h"
#include "Platform/nowplaying/ArtworkPlaces.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimHttpClient.h"

#include "http/LoopbackHttpServer.h"
#include "http/RunTask.h"
#include "fixtures/QtWarnings.h"

#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::HttpRequest;

HttpRequest get(const QUrl& url) {
    HttpRequest request;
    request.url = url;
    return request;
}

TEST(HttpClient, AnswersWithStatusAndBodyWhateverTheStatus) {
    platform::test::SimScope sim;
    LoopbackHttpServer server;
    server.serve("ok.json", "{\"a\":1}");
    server.serve("missing", "gone", 404);
    HttpRequest request = get(server.url("ok.json"));
    request.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-cache")));

    const auto ok = runTask(sim, sim.platform().httpClient().send(request));
    const auto missing = runTask(sim, sim.platform().httpClient().send(get(server.url("missing"))));

    ASSERT_TRUE(ok && *ok) << (ok && !*ok ? (*ok).error().text.toStdString() : "");
    EXPECT_EQ((*ok)->statusCode, 200);
    EXPECT_EQ((*ok)->body, "{\"a\":1}");
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].headers.value("cache-control"), "no-cache");
    ASSERT_TRUE(missing && *missing);
    EXPECT_EQ((*missing)->statusCode, 404);
    EXPECT_EQ((*missing)->body, "gone");
    EXPECT_EQ(sim.journal().count("http.request"), 2);
}

TEST(HttpClient, DownloadsIntoAFileOfTheGivenFolder) {
    platform::test::SimScope sim;
    QTemporaryDir folder;
    LoopbackHttpServer server;
    const QByteArray body(300000, 'z');
    server.serve("bundles/Clock.bundle.zip", body);

    const auto done = runTask(sim, sim.platform().httpClient().download(get(server.url("bundles/Clock.bundle.zip")), folder.path()));

    ASSERT_TRUE(done && *done);
    EXPECT_EQ((*done)->statusCode, 200);
    EXPECT_TRUE((*done)->filePath.startsWith(folder.path() + '/'));
    QFile file((*done)->filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), body);
}

// Failures answer with the URL loading codes; a reply cut off is never read again (Qt warns of
// a read from a closed reply).
TEST(HttpClient, FailsWithUrlLoadingCodes) {
    const varomint::test::QtWarnings warnings;
    platform::test::SimScope sim;
    QTemporaryDir folder;
    LoopbackHttpServer server;
    server.serve("big", QByteArray(5000, 'b'));
    server.dropConnection("drop");
    platform::HttpClient& client = sim.platform().httpClient();

    HttpRequest big = get(server.url("big"));
    big.maxBytes = 1000;
    const auto tooBig = runTask(sim, client.send(big));
    const auto tooBigDownload = runTask(sim, client.download(big, folder.path()));
    const auto dropped = runTask(sim, client.send(get(server.url("drop"))));
    const auto offline = runTask(sim, client.send(get(QUrl("https://marketplace.example.com/manifest.json"))));

    ASSERT_TRUE(tooBig && !*tooBig);
    EXPECT_EQ((*tooBig).error().domain, "NSURLErrorDomain");
    EXPECT_EQ((*tooBig).error().code, -1103);
    ASSERT_TRUE(tooBigDownload && !*tooBigDownload);
    EXPECT_EQ((*tooBigDownload).error().code, -1103);
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "a failed download leaves no file";
    ASSERT_TRUE(dropped && !*dropped);
    EXPECT_EQ((*dropped).error().domain, "NSURLErrorDomain");
    ASSERT_TRUE(offline && !*offline);
    EXPECT_EQ((*offline).error().code, -1009);
    EXPECT_TRUE(warnings.messages().isEmpty()) << qPrintable(warnings.messages().join(u'\n'));
}

TEST(HttpClient, FetchesOnlyHttpsOrLoopbackAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://marketplace.example.com/manifest.json", true},
        {"http://127.0.0.1:8080/manifest.json", true},
        {"http://localhost/manifest.json", true},
        {"http://[::1]:99/x", true},
        {"http://marketplace.example.com/manifest.json", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/x", false},
        {"https:///nohost", false},
    };
    for (const auto& [url, permitted] : cases) EXPECT_EQ(platform::isPermittedHttpUrl(QUrl(url)), permitted) << url;

    platform::test::SimScope sim;
    platform::NetworkHttpClient real;
    const auto refused = runTask(sim, real.send(get(QUrl("http://marketplace.example.com/x"))));
    ASSERT_TRUE(refused && !*refused);
    EXPECT_EQ((*refused).error().code, -1002);
}

}  // namespace

namespace {

TEST(SimHttpClient, ScriptedAddressesAnswerFromTheirRouteInVirtualTime) {
    platform::test::SimScope sim;
    auto& http = static_cast<platform::sim::SimHttpClient&>(sim.platform().httpClient());
    const QUrl manifest("https://marketplace.example.com/manifest.json");
    const QUrl bundle("https://marketplace.example.com/bundles/A.bundle.zip");
    const QUrl broken("https://marketplace.example.com/broken");
    http.route(manifest, {503, "busy", std::nullopt, std::chrono::seconds(2)});
    http.route(bundle, {200, "zipped", std::nullopt, {}});
    http.route(broken, {200, {}, platform::Error{"NSURLErrorDomain", -1001, "timed out"}, {}});
    QTemporaryDir folder;

    auto answer = platform::spawn(sim.exec().main(), http.send(get(manifest)));
    sim.exec().runUntilIdle();
    EXPECT_FALSE(answer.isDone()) << "the answer waits for its delay";
    sim.exec().advance(std::chrono::seconds(2));
    ASSERT_TRUE(answer.isDone());
    ASSERT_TRUE(*answer.value());
    EXPECT_EQ((*answer.value())->statusCode, 503);
    EXPECT_EQ((*answer.value())->body, "busy");

    auto file = platform::spawn(sim.exec().main(), http.download(get(bundle), folder.path()));
    auto failed = platform::spawn(sim.exec().main(), http.send(get(broken)));
    sim.exec().runUntilIdle();
    ASSERT_TRUE(file.isDone() && *file.value());
    QFile downloaded((*file.value())->filePath);
    ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(downloaded.readAll(), "zipped");
    ASSERT_TRUE(failed.isDone() && !*failed.value());
    EXPECT_EQ((*failed.value()).error().code, -1001);
    EXPECT_EQ(sim.journal().count("http.request"), 3);
}

// A request that checks its server's address: a literal address and a name that resolves to
// one that fails are refused before any connection; one that passes is sent to the address that
// was checked, still naming the server it asked for.
TEST(HttpClient, ACheckedRequestReachesOnlyAnAddressThatPasses) {
    platform::test::SimScope sim;
    LoopbackHttpServer server;
    server.serve("cover.png", "image");
    const int port = server.url().port();
    platform::NetworkHttpClient real;
    const auto checked = [&](const char* host, std::function<bool(const QHostAddress&)> accept) {
        HttpRequest request = get(QUrl(QStringLiteral("http://%1:%2/cover.png").arg(QLatin1String(host)).arg(port)));
        request.acceptAddress = std::move(accept);
        return request;
    };
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        const auto refused = runTask(sim, real.send(checked(host, platform::isPublicAddress)));
        ASSERT_TRUE(refused && !*refused);
        EXPECT_EQ((*refused).error().code, -1004);
    }
    EXPECT_TRUE(server.requests().isEmpty());

    const auto onlyLoopback = [](const QHostAddress& address) { return address.isLoopback(); };
    const HttpRequest byName = checked("localhost", onlyLoopback);
    const auto sent = runTask(sim, real.send(byName));
    ASSERT_TRUE(sent && *sent) << (sent && !*sent ? (*sent).error().text.toStdString() : "");
    EXPECT_EQ((*sent)->statusCode, 200);
    EXPECT_EQ((*sent)->body, "image");
    EXPECT_EQ((*sent)->url, byName.url);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].headers.value("host"), "localhost:" + QByteArray::number(port));
}

}  // namespace
