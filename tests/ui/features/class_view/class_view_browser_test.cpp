/*
 * Runs the class view's page in a real headless Chromium and checks what a viewer sees there. The
 * helper class starts the browser on a page, finds its DevTools socket and turns JavaScript
 * expressions into values that the tests can compare. The order is fixed: the server starts first
 * because its address goes on the browser's command line, and attach() must succeed before any
 * expression is evaluated. One test publishes hand-made updates to a bare server, the other drives
 * the app's own models through the service. Both are skipped where Chromium is not installed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <chrono>
#include <optional>
#include <string>

#include "l10n/app_texts.h"
#include "tests/support/published_models.h"
#include "ui/features/class_view/class_view_server.h"
#include "ui/features/class_view/class_view_service.h"
#include "ui/features/class_view/logic/class_view_json.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// An upper limit for a wait, not a delay: the polls return as soon as their condition holds.
constexpr int browserWaitMs = 15000;
const QString chromiumProgram = QStringLiteral("/usr/bin/chromium");
// If a page inserted this as markup, the image would fail to load and its handler would open a
// dialog. The test looks for both traces, an img element and a dialog.
constexpr std::string_view hostileName = "<img src=x onerror=alert(1)>";

// A headless Chromium on loopback, driven over its DevTools protocol.
class HeadlessChromium {
public:
    // Debugging port 0 lets Chromium pick a free port, which it writes into its profile directory,
    // where attach() reads it. The fresh profile also keeps the run apart from any other Chromium
    // of the same user.
    explicit HeadlessChromium(const QUrl& page) {
        QStringList arguments = {"--headless",
                                 "--disable-gpu",
                                 "--disable-quic",
                                 "--no-first-run",
                                 "--disable-background-networking",
                                 "--disable-component-update",
                                 "--disable-sync",
                                 "--remote-debugging-address=127.0.0.1",
                                 "--remote-debugging-port=0",
                                 "--user-data-dir=" + profile_.path(),
                                 page.toString()};
        // Chromium's sandbox refuses to run as root.
        if (geteuid() == 0) {
            arguments.prepend("--no-sandbox");
        }
        // Its complaints about the missing desktop bus are noise here.
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(chromiumProgram, arguments);
    }

    ~HeadlessChromium() {
        // Dropped without a closing hand-shake, as the other end is about to go away.
        devtools_.abort();
        // Asked to end first, so that its helper processes go with it before the profile does.
        process_.terminate();
        // A browser that ignores the polite request for five seconds is killed, so that the
        // profile can be removed afterwards.
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
        // A helper may still be writing into the profile for a moment.
        (void)QTest::qWaitFor([this] { return QDir(profile_.path()).removeRecursively(); }, 5000);
    }

    // Not copyable: it owns a process and a profile directory, and the socket's handler holds
    // `this`.
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    // Connects to the page's DevTools endpoint.
    bool attach() {
        const QString portFile = profile_.filePath("DevToolsActivePort");
        // The file can exist before its content does, hence the wait for a size above zero. A new
        // QFileInfo for each poll avoids a cached size.
        if (!QTest::qWaitFor([&] { return QFileInfo(portFile).size() > 0; }, browserWaitMs)) {
            return false;
        }
        QFile file(portFile);
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        // Only the first line is the port; the file goes on after it.
        const quint16 port = static_cast<quint16>(file.readLine().trimmed().toUInt());
        QString endpoint;
        // The debugging port can answer before the page is listed, so an empty endpoint means "ask
        // again" until the time is up.
        if (!QTest::qWaitFor(
                [&] {
                    endpoint = pageEndpoint(port);
                    return !endpoint.isEmpty();
                },
                browserWaitMs)) {
            return false;
        }
        // Replies and events share this socket: a reply carries the id of its call, an event has a
        // method name instead. The handler is connected before open(), so no message can slip by,
        // and it runs only while a wait keeps the event loop going.
        QObject::connect(&devtools_, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.value("method") == "Page.javascriptDialogOpening") {
                dialogOpened = true;
            }
            // Kept under its id until call() collects it, so replies need not come in the order of
            // the calls.
            if (message.contains("id")) {
                replies_.insert(message.value("id").toInt(), message);
            }
        });
        devtools_.open(QUrl(endpoint));
        // Page.enable comes last because it needs the open socket, and without it Chromium would
        // not report dialogs, leaving `dialogOpened` false whatever the page did.
        return QTest::qWaitFor([&] { return devtools_.state() == QAbstractSocket::ConnectedState; },
                               browserWaitMs) &&
               call("Page.enable").has_value();
    }

    std::optional<QJsonObject> call(const QString& method, const QJsonObject& params = {}) {
        // Ids count up from 1 and are not reused, so a reply that comes after its call gave up
        // cannot be taken for a later one.
        const int id = ++lastId_;
        devtools_.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}})
                .toJson(QJsonDocument::Compact)));
        // An empty optional means that no reply came in time. A reply without a "result" still
        // counts as an answer and gives an empty object.
        if (!QTest::qWaitFor([&] { return replies_.contains(id); }, browserWaitMs)) {
            return std::nullopt;
        }
        return replies_.take(id).value("result").toObject();
    }

    // The value of a JavaScript expression, as JSON.
    QJsonValue evaluate(const QString& expression) {
        // Runtime.evaluate wraps its value twice: call() removes the outer "result", and the inner
        // one holds the type and the value. returnByValue asks for the value itself instead of a
        // handle to it. Without a reply the outcome is null, which reads as false or as an empty
        // string.
        const auto result =
            call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
        return result ? result->value("result").toObject().value("value") : QJsonValue();
    }

    // Each poll is a full round trip to the page, so the expression should be cheap and free of
    // side effects.
    bool waitFor(const QString& expression) {
        return QTest::qWaitFor([&] { return evaluate(expression).toBool(); }, browserWaitMs);
    }

    // Set by the socket's handler and not reset, so one check at the end covers everything since
    // attach().
    bool dialogOpened = false;

private:
    // Asks the debugging port for its list of targets with a hand-written HTTP request and returns
    // the WebSocket address of the first page, or an empty string if there is none yet.
    static QString pageEndpoint(quint16 port) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(2000)) {
            return {};
        }
        socket.write("GET /json/list HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                     "\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        QJsonArray targets;
        // An incomplete body does not parse and leaves the array empty, so reading goes on until
        // the JSON is whole, two seconds pass in silence or the connection ends.
        while (targets.isEmpty() && socket.waitForReadyRead(2000)) {
            answer += socket.readAll();
            // Before the blank line has arrived, indexOf() gives -1 and the text from offset 3 is
            // tried; that is still part of the head and no JSON.
            targets = QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).array();
        }
        for (const auto& target : targets) {
            // The list may also hold targets that are not pages.
            if (target.toObject().value("type") == "page") {
                return target.toObject().value("webSocketDebuggerUrl").toString();
            }
        }
        return {};
    }

    // Declared first and so destroyed last, after the process that uses it.
    QTemporaryDir profile_;
    QProcess process_;
    QWebSocket devtools_;
    QHash<int, QJsonObject> replies_;
    int lastId_ = 0;
};

// A live message with one sensor. The name and value go through jsonText(), which supplies their
// quotes as well, and the value is already formatted text such as 1.00. The light and dark colours
// differ, so the test can tell later which of them the page applied.
std::string hostileLiveJson(std::string_view value) {
    return R"({"type":"live","sensors":[{"id":"s1","name":)" + jsonText(hostileName) +
           R"(,"value":)" + jsonText(value) +
           R"(,"unit":"V","status":"Streaming","color":"#1a73e8","statusColor":"#188038",)"
           R"("colorDark":"#8ab4f8","statusColorDark":"#81c995"}]})";
}

// Uses the id and name of the sensor in hostileLiveJson(), so the card, the column and the rows
// all speak of the same one.
SnapshotEntry hostileEntry(double value) {
    SnapshotEntry entry;
    entry.sensorId = "s1";
    entry.sensorName = std::string(hostileName);
    entry.unitSymbol = "V";
    // Two decimals make 2.5 appear as 2.50 in the table.
    entry.decimals = 2;
    entry.value = value;
    return entry;
}

TEST(ClassViewBrowserTest, APageInChromiumFollowsValuesAndRowsAndShowsHostileNamesAsText) {
    if (!QFileInfo(chromiumProgram).isExecutable()) {
        GTEST_SKIP() << "Chromium is not installed (scripts/setup installs it)";
    }
    ClassViewServer server;
    QString error;
    ASSERT_TRUE(server.start(QHostAddress::LocalHost, 0, error)) << error.toStdString();
    // Published before the browser exists, so the page has to get this state when it connects. It
    // has no rows yet, which lets the first one be counted below.
    ClassViewUpdate first;
    first.texts = classViewTextsJson(chineseTexts);
    first.live = hostileLiveJson("1.00");
    first.columns = classViewColumnsJson(std::vector{hostileEntry(0)}, chineseTexts);
    server.publish(first);

    HeadlessChromium browser(server.address());
    ASSERT_TRUE(browser.attach());
    // The `?.` keeps the expression false, instead of throwing, while no card is there yet.
    ASSERT_TRUE(browser.waitFor("document.querySelector('.card .number')?.textContent === '1.00'"));
    EXPECT_EQ(browser.evaluate("document.documentElement.lang").toString(), "zh-CN");
    EXPECT_EQ(browser.evaluate("document.getElementById('live-heading').textContent").toString(),
              "实时读数");

    // Only the live part is set. The texts and columns from the first update must stay, as the
    // header check below relies on them.
    server.publish([] {
        ClassViewUpdate update;
        update.live = hostileLiveJson("2.50");
        return update;
    }());
    EXPECT_TRUE(browser.waitFor("document.querySelector('.card .number').textContent === '2.50'"));
    // The live region said the first reading and keeps quiet about a mere new value.
    const QString announcement =
        browser.evaluate("document.getElementById('announcement').textContent").toString();
    EXPECT_TRUE(announcement.contains(QStringLiteral("1.00"))) << announcement.toStdString();
    EXPECT_FALSE(announcement.contains(QStringLiteral("2.50"))) << announcement.toStdString();

    server.publish([] {
        ClassViewUpdate update;
        update.rows = {classViewRowJson({std::chrono::system_clock::now(), {hostileEntry(2.5)}})};
        return update;
    }());
    EXPECT_TRUE(browser.waitFor("document.querySelectorAll('#rows tr').length === 1"));
    // The first td of the row holds the sensor's value, not the time.
    EXPECT_EQ(browser.evaluate("document.querySelector('#rows td').textContent").toString(),
              "2.50");
    server.publish([] {
        ClassViewUpdate update;
        // Stamped a second later than the other row, so the expected order does not hang on how
        // quickly the two calls follow each other.
        update.rows = {
            classViewRowJson({std::chrono::system_clock::now() + 1s, {hostileEntry(3.25)}})};
        return update;
    }());
    // Newest first.
    EXPECT_TRUE(browser.waitFor("document.querySelector('#rows tr td')?.textContent === '3.25'"));

    // The hostile name is text in the card, the table's header and the chart; nothing ran.
    const QString name = QString::fromUtf8(hostileName.data(), hostileName.size());
    EXPECT_EQ(browser.evaluate("document.querySelector('.card h3').textContent").toString(), name);
    EXPECT_TRUE(browser.evaluate("document.querySelector('#head-row').textContent")
                    .toString()
                    .contains(name));
    // The default of -1 keeps a missing answer from passing as zero images.
    EXPECT_EQ(browser.evaluate("document.querySelectorAll('img').length").toInt(-1), 0);
    // Events arrive on the same socket as replies, so the calls above have already taken in any
    // dialog reported before their answers.
    EXPECT_FALSE(browser.dialogOpened);

    // The views to look at: phone upright and laptop, both languages, both brightnesses.
    const QString shots = qEnvironmentVariable("QUORVEL_CLASS_VIEW_SHOTS");
    struct Viewport {
        const char* name;
        int width;
        int height;
        bool mobile;
    };
    // Two languages, two viewports and two colour schemes make eight views. The page is already
    // Chinese, so the first round's wait for the language passes at once.
    for (const bool english : {false, true}) {
        ClassViewUpdate texts;
        texts.texts = classViewTextsJson(english ? englishTexts : chineseTexts);
        server.publish(texts);
        ASSERT_TRUE(browser.waitFor(english ? "document.documentElement.lang === 'en'"
                                            : "document.documentElement.lang === 'zh-CN'"));
        for (const Viewport& viewport :
             {Viewport{"phone", 390, 844, true}, Viewport{"laptop", 1366, 768, false}}) {
            for (const char* scheme : {"light", "dark"}) {
                // A scale factor of 1 gives pictures with as many pixels as the viewport has CSS
                // pixels. The override lasts until the next one replaces it.
                ASSERT_TRUE(browser.call("Emulation.setDeviceMetricsOverride",
                                         {{"width", viewport.width},
                                          {"height", viewport.height},
                                          {"deviceScaleFactor", 1},
                                          {"mobile", viewport.mobile}}));
                ASSERT_TRUE(browser.call(
                    "Emulation.setEmulatedMedia",
                    {{"features", QJsonArray{QJsonObject{{"name", "prefers-color-scheme"},
                                                         {"value", scheme}}}}}));
                // Read back from the page, to prove that the emulated scheme took hold before the
                // colours are compared.
                const QString dark =
                    browser
                        .evaluate(
                            "matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light'")
                        .toString();
                EXPECT_EQ(dark, scheme);
                // The expected colours are the "color" and "colorDark" sent by hostileLiveJson().
                EXPECT_EQ(browser
                              .evaluate("getComputedStyle(document.querySelector('.card'))"
                                        ".getPropertyValue('--sensor').trim()")
                              .toString(),
                          QString(dark == "dark" ? "#8ab4f8" : "#1a73e8"));
                // Readable without scrolling sideways: only the table's own box scrolls.
                EXPECT_LE(browser.evaluate("document.documentElement.scrollWidth").toInt(),
                          viewport.width)
                    << viewport.name;
                // The picture comes as base64 text inside the JSON reply.
                const auto shot = browser.call("Page.captureScreenshot", {{"format", "png"}});
                ASSERT_TRUE(shot);
                const QByteArray png =
                    QByteArray::fromBase64(shot->value("data").toString().toLatin1());
                EXPECT_TRUE(png.startsWith("\x89PNG"));
                if (!shots.isEmpty()) {
                    QDir().mkpath(shots);
                    QFile file(QDir(shots).filePath(QStringLiteral("class-view-%1-%2-%3.png")
                                                        .arg(viewport.name)
                                                        .arg(english ? "en" : "zh")
                                                        .arg(scheme)));
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write(png);
                }
            }
        }
    }
}

// The whole way: the app's own models, read by the class view's service while sharing.
TEST(ClassViewBrowserTest, ThePageFollowsTheAppsSensorsAndRecorder) {
    if (!QFileInfo(chromiumProgram).isExecutable()) {
        GTEST_SKIP() << "Chromium is not installed (scripts/setup installs it)";
    }
    PublishedModels app;
    // Two sensors give the two cards awaited below and two of the three headings in the table.
    app.addDemoSensors(2);
    ClassViewService& service = app.container.classView();
    QString error;
    ASSERT_TRUE(service.start(QHostAddress(QHostAddress::LocalHost), error)) << error.toStdString();

    HeadlessChromium browser(service.server().address());
    ASSERT_TRUE(browser.attach());
    ASSERT_TRUE(browser.waitFor("document.querySelectorAll('.card .number').length === 2"));
    const QString before =
        browser.evaluate("document.querySelector('.card .number').textContent").toString();
    EXPECT_EQ(browser.evaluate("document.querySelector('.card h3').textContent").toString(),
              QString::fromUtf8(app.repository->sensors().front()->displayName()));

    // The simulated sensors read on: the card follows.
    const QString changed =
        "document.querySelector('.card .number').textContent !== '" + before + "'";
    // Each poll first moves the app's loop on by 200 ms and then asks the page; browser.waitFor()
    // alone would leave the simulated sensors standing still. Several polls may pass before the
    // displayed text differs.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            app.loop.advance(std::chrono::milliseconds(200));
            return browser.evaluate(changed).toBool();
        },
        browserWaitMs));

    ASSERT_TRUE(app.repository->recordSnapshot());
    EXPECT_TRUE(browser.waitFor("document.querySelectorAll('#rows tr').length === 1"));
    // One heading for each of the two sensors and one more.
    EXPECT_EQ(browser.evaluate("document.querySelectorAll('#head-row th').length").toInt(), 3);

    // Cleared in the app: cleared on the page.
    app.recorder.clear();
    EXPECT_TRUE(browser.waitFor("document.querySelectorAll('#rows tr').length === 0"));
    service.stop();
}

}  // namespace
}  // namespace quorvel
