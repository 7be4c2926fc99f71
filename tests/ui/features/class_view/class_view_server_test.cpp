/*
 * Tests the class view's server from outside, over real loopback sockets: what it serves, what it
 * refuses and how it treats viewers that lag or crowd. Each test gets a newly started server with
 * tight limits, whose address path holds a token that requests need. Plain sockets send exact
 * bytes, including malformed ones, while WebSocket viewers collect the messages that publish()
 * causes. The plain helpers block without running the event loop, so they depend on the server
 * working without the test thread's loop, whereas viewers receive only while that loop runs.
 */
#include "ui/features/class_view/class_view_server.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

constexpr int serverWaitMs = 5000;
// Compared as a whole, byte for byte, so an extra header or a body in a refusal fails the test.
const QByteArray bareNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Small enough for a test to reach each limit well within serverWaitMs. The tests below count on
// these numbers: 3 viewers, 8 connections with an unfinished head, 400 ms to finish it and a
// backlog of 65536 bytes.
ClassViewHost::Limits shortClassViewLimits() {
    ClassViewHost::Limits limits;
    limits.guard.maxPending = 8;
    limits.guard.maxViewers = 3;
    limits.guard.headTime = 400ms;
    limits.stallTime = 600ms;
    limits.maxBacklog = qint64{64} * 1024;
    return limits;
}

ClassViewUpdate liveOnlyUpdate(const std::string& json) {
    ClassViewUpdate update;
    update.live = json;
    return update;
}

// A server on loopback, and plain sockets to talk to it.
class ClassViewServerTest : public ::testing::Test {
protected:
    // Port 0 leaves the choice to the system, so tests running side by side do not collide.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(server_.start(QHostAddress::LocalHost, 0, error)) << error.toStdString();
        base_ = server_.address().path().toUtf8();
    }

    [[nodiscard]] quint16 port() const { return static_cast<quint16>(server_.address().port()); }

    std::unique_ptr<QTcpSocket> connectRaw() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port());
        EXPECT_TRUE(socket->waitForConnected(serverWaitMs));
        return socket;
    }

    // Sends `request` and reads until the server closes.
    QByteArray exchange(const QByteArray& request) {
        auto socket = connectRaw();
        socket->write(request);
        QByteArray answer;
        // The wait fails once the server closes. If it does not close, reading ends after
        // serverWaitMs of silence.
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->waitForReadyRead(serverWaitMs)) {
            answer += socket->readAll();
        }
        // Takes what arrived together with the close.
        answer += socket->readAll();
        return answer;
    }

    // Every line in `headers` must bring its own line end; the blank line that ends the head is
    // added here.
    QByteArray get(const QByteArray& target, const QByteArray& headers = "Host: x\r\n") {
        return exchange("GET " + target + " HTTP/1.1\r\n" + headers + "\r\n");
    }

    std::unique_ptr<QWebSocket> openViewer(QStringList* messages) {
        auto viewer = std::make_unique<QWebSocket>();
        // Connected before open(), so the first message cannot be missed. The handler keeps the
        // pointer and appends whenever the event loop runs.
        QObject::connect(viewer.get(), &QWebSocket::textMessageReceived,
                         [messages](const QString& message) { messages->push_back(message); });
        QUrl url = server_.address();
        // Same host, port and token as the page; only the scheme and the last path segment differ.
        url.setScheme(QStringLiteral("ws"));
        url.setPath(url.path() + QStringLiteral("live"));
        viewer->open(url);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return viewer->state() == QAbstractSocket::ConnectedState; }, serverWaitMs));
        return viewer;
    }

    ClassViewServer server_{shortClassViewLimits()};
    // The path in the form "/token/". File names can be appended directly, and mid(1, size - 2)
    // gives the bare token: "/abc/" has 5 characters, so 3 are taken from offset 1. It is read
    // once in SetUp() and does not follow a restart.
    QByteArray base_;
};

TEST_F(ClassViewServerTest, ThePageComesWithHeadersThatKeepItsTextsInert) {
    struct Case {
        QByteArray name;
        QByteArray type;
        QByteArray content;
    };
    // The third field is a piece of text that shows that each name brought its own file.
    const std::vector<Case> cases = {
        {"", "text/html", "<script src=\"app.js\""},
        {"app.js", "text/javascript", "textContent"},
        {"style.css", "text/css", "prefers-color-scheme"},
    };
    for (const auto& test : cases) {
        const QByteArray answer = get(base_ + test.name);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
        // Header names may come in any case, so they are compared in lower case. The body is
        // searched in the original answer because "textContent" has a capital.
        const QByteArray lower = answer.toLower();
        EXPECT_TRUE(lower.contains("content-type: " + test.type)) << test.name.toStdString();
        // With this policy the browser loads scripts and styles only from the page's own origin
        // and runs no inline handlers, so a sensor name that got in as markup could not execute.
        EXPECT_TRUE(
            lower.contains("content-security-policy: default-src 'none'; script-src "
                           "'self'; style-src 'self'"));
        EXPECT_TRUE(lower.contains("x-content-type-options: nosniff"));
        EXPECT_TRUE(lower.contains("referrer-policy: no-referrer"));
        EXPECT_TRUE(answer.contains(test.content)) << test.name.toStdString();
    }
}

TEST_F(ClassViewServerTest, EveryOtherRequestGetsABare404) {
    const QByteArray token = base_.mid(1, base_.size() - 2);
    // Same length as the real token and different in the first character only, whichever character
    // that was.
    QByteArray wrong = token;
    wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
    QByteArray manyLines;
    for (int i = 0; i < 40; ++i) {
        manyLines += "X-" + QByteArray::number(i) + ": 1\r\n";
    }
    // Some of these lack the right token, and some would reach a file only if the server decoded
    // or tidied the path: %61 is "a", so %61pp.js would become app.js. Others have the right path
    // but no upgrade, another method, too large a head or a second request behind the first. The
    // last is no HTTP request line at all.
    const std::vector<QByteArray> requests = {
        "GET / HTTP/1.1\r\n\r\n",
        "GET /app.js HTTP/1.1\r\n\r\n",
        "GET /" + wrong + "/ HTTP/1.1\r\n\r\n",
        "GET " + base_ + "../" + token + "/ HTTP/1.1\r\n\r\n",
        "GET " + base_ + "%61pp.js HTTP/1.1\r\n\r\n",
        "GET /" + token + "//app.js HTTP/1.1\r\n\r\n",
        "GET " + base_ + "live HTTP/1.1\r\n\r\n",
        "POST " + base_ + " HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc",
        "GET " + base_ + " HTTP/1.1\r\n" + manyLines + "\r\n",
        "GET " + base_ + " HTTP/1.1\r\nX: " + QByteArray(9000, 'a') + "\r\n\r\n",
        "GET " + base_ + " HTTP/1.1\r\n\r\nGET " + base_ + " HTTP/1.1\r\n\r\n",
        QByteArray::fromHex("160301020001000001fc0303") + "\r\n\r\n",
    };
    for (const QByteArray& request : requests) {
        // As exchange() reads until the close, a second answer to the doubled request would show
        // up here too.
        EXPECT_EQ(exchange(request), bareNotFound) << request.left(120).toStdString();
    }
}

TEST_F(ClassViewServerTest, AHeadThatNeverEndsIsCutOff) {
    auto socket = connectRaw();
    // The blank line is missing, so the head stays unfinished until the 400 ms of headTime run
    // out.
    socket->write("GET " + base_ + " HTTP/1.1\r\nHost: x\r\n");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            socket->waitForReadyRead(50);
            return socket->state() == QAbstractSocket::UnconnectedState;
        },
        serverWaitMs));
    // A timeout closes without a word, unlike the 404 for a request that was read.
    EXPECT_TRUE(socket->readAll().isEmpty());
}

TEST_F(ClassViewServerTest, ViewersGetEverythingThenTheLatestValues) {
    ClassViewUpdate first;
    first.texts = R"({"type":"texts","lang":"en"})";
    first.live = R"({"type":"live","n":0})";
    first.columns = "[]";
    first.rows = {R"({"t":1,"v":{}})"};
    // Published before anyone is connected, so the viewer below can get it only from what the
    // server keeps.
    server_.publish(first);

    QStringList messages;
    auto viewer = openViewer(&messages);
    // A new viewer gets the texts, then the table with its rows, then the live values; the checks
    // depend on this order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() >= 3; }, serverWaitMs));
    EXPECT_EQ(messages[0], QString::fromStdString(*first.texts));
    EXPECT_TRUE(messages[1].contains(R"("rows":[{"t":1,"v":{}}])")) << messages[1].toStdString();
    EXPECT_EQ(messages[2], QString::fromStdString(*first.live));
    messages.clear();

    // Published in one burst without running the event loop. Values in between may be skipped, but
    // the last one, n = 200, has to arrive.
    for (int i = 1; i <= 200; ++i) {
        server_.publish(liveOnlyUpdate(R"({"type":"live","n":)" + std::to_string(i) + "}"));
    }
    const QString latest = R"({"type":"live","n":200})";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty() && messages.back() == latest; },
                                serverWaitMs));
    // Coalesced: nowhere near one message per update.
    EXPECT_LT(messages.size(), 10);
    EXPECT_EQ(server_.viewerCount(), 1);
}

TEST_F(ClassViewServerTest, TheViewerLimitAndAFloodAreRefusedWhileStreamingGoesOn) {
    QStringList messages;
    auto viewer = openViewer(&messages);
    std::vector<std::unique_ptr<QWebSocket>> others;
    QStringList ignored;
    // Together with the first viewer these fill the limit of 3.
    others.push_back(openViewer(&ignored));
    others.push_back(openViewer(&ignored));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.viewerCount() == 3; }, serverWaitMs));

    // A fourth viewer is one too many.
    EXPECT_EQ(get(base_ + "live",
                  "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                  "Sec-WebSocket-Version: 13\r\n"),
              bareNotFound);

    // Connections that send nothing: beyond the pending limit they are closed at once.
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    flood.reserve(30);
    for (int i = 0; i < 30; ++i) {
        flood.push_back(connectRaw());
    }
    int counter = 0;
    // Publishes a value and waits until the first viewer has it as its newest message. The counter
    // makes each value different, so an earlier message cannot satisfy the wait.
    const auto streamedOn = [&] {
        const std::string json = R"({"type":"live","n":)" + std::to_string(++counter) + "}";
        server_.publish(liveOnlyUpdate(json));
        return QTest::qWaitFor(
            [&] { return !messages.isEmpty() && messages.back().toStdString() == json; },
            serverWaitMs);
    };
    EXPECT_TRUE(streamedOn());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Of 30 silent connections 8 may stay pending, so at least 30 - 8 = 22 must be closed.
            // The short wait on each socket lets it notice the close.
            return std::count_if(flood.begin(), flood.end(), [](const auto& socket) {
                       socket->waitForReadyRead(1);
                       return socket->state() == QAbstractSocket::UnconnectedState;
                   }) >= 22;
        },
        serverWaitMs));
    EXPECT_TRUE(streamedOn());
    // And once the stalled heads time out, every one of them is gone.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The rest go when their headTime is over, without having sent a byte.
            return std::all_of(flood.begin(), flood.end(), [](const auto& socket) {
                socket->waitForReadyRead(1);
                return socket->state() == QAbstractSocket::UnconnectedState;
            });
        },
        serverWaitMs));
    EXPECT_TRUE(streamedOn());
    // The flood has cost none of the accepted viewers their place.
    EXPECT_EQ(server_.viewerCount(), 3);
}

TEST_F(ClassViewServerTest, ASlowReaderIsDroppedWhileOthersStream) {
    QStringList messages;
    auto viewer = openViewer(&messages);

    // A viewer that completes the hand-shake and then never reads.
    auto slow = connectRaw();
    // Qt stops taking data from the system once its buffer holds 1 KiB. The system's buffers then
    // fill up and the server's writes get stuck.
    slow->setReadBufferSize(1024);
    // Written by hand because a QWebSocket would read the messages on its own.
    slow->write("GET " + base_ +
                "live HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
                "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                "Sec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.viewerCount() == 2; }, serverWaitMs));

    // 512 KiB, eight times the allowed backlog. The system's buffers swallow the first messages
    // all the same, so the loop goes on publishing until the viewer is dropped.
    const std::string padding(std::size_t{512} * 1024, 'x');
    int counter = 0;
    const bool dropped = QTest::qWaitFor(
        [&] {
            server_.publish(liveOnlyUpdate(R"({"type":"live","n":)" + std::to_string(++counter) +
                                           R"(,"pad":")" + padding + "\"}"));
            // Runs the event loop, so that the viewer that does read keeps up with the large
            // messages.
            QTest::qWait(20);
            return server_.viewerCount() == 1;
        },
        20000);
    EXPECT_TRUE(dropped);
    const std::string last = R"({"type":"live","last":true})";
    // The count alone does not tell which viewer was dropped; this message and the state check
    // show that the reading one is left.
    server_.publish(liveOnlyUpdate(last));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !messages.isEmpty() && messages.back().toStdString() == last; },
        serverWaitMs));
    EXPECT_EQ(viewer->state(), QAbstractSocket::ConnectedState);
}

TEST_F(ClassViewServerTest, SwitchingOffEndsEveryConnectionAndTheOldAddress) {
    QStringList messages;
    auto viewer = openViewer(&messages);
    // A connection that has sent nothing and is not a viewer; stop() has to end this kind too.
    auto idle = connectRaw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.viewerCount() == 1; }, serverWaitMs));
    // A copy, as the address changes with the restart.
    const QUrl before = server_.address();

    server_.stop();
    EXPECT_FALSE(server_.isServing());
    // Zero as soon as stop() returns, while the clients' sockets may take a moment to notice.
    EXPECT_EQ(server_.viewerCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return viewer->state() == QAbstractSocket::UnconnectedState; }, serverWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            idle->waitForReadyRead(10);
            return idle->state() == QAbstractSocket::UnconnectedState;
        },
        serverWaitMs));

    // On again: a new token, and the old one finds nothing.
    QString error;
    // On the same port as before, so that only the token separates the old address from the new
    // one.
    ASSERT_TRUE(server_.start(QHostAddress::LocalHost, static_cast<quint16>(before.port()), error))
        << error.toStdString();
    EXPECT_NE(server_.address().path(), before.path());
    EXPECT_EQ(get(before.path().toUtf8()), bareNotFound);
    // Uses the new address, because base_ still holds the old path.
    EXPECT_TRUE(get(server_.address().path().toUtf8()).startsWith("HTTP/1.1 200"));
}

}  // namespace
}  // namespace quorvel
