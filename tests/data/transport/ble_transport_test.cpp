/*
 * Tests the Bluetooth transport from its plain mapping rules up to whole sensor sessions. The fake
 * central stands in for the platform: it plays peripherals with chosen services, MTU and failures,
 * and keeps the calls, writes and notifications for the tests to compare. A test usually adds a
 * peripheral, connects, lets the loop run and then looks at the link and at the order of recorded
 * calls. Tasks and events move only while the loop runs, so results are read after that. The later
 * tests put a session, a controller or a repository on top to see that failures and teardown come
 * through rightly.
 */
#include "data/transport/ble_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"
#include "data/failure_text.h"
#include "data/sensor_controller.h"
#include "data/sensor_repository.h"
#include "data/sensor_session.h"
#include "data/transport/ble_central_exception.h"
#include "data/transport/ble_sensor_link.h"
#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport_exception.h"
#include "tests/support/fake_ble_central.h"
#include "tests/support/fake_path_service.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::FakeBleCentral;
using Bytes = std::vector<std::uint8_t>;

// The peripherals here share this id, so adding another one replaces the one before it.
constexpr const char* deviceId = "C4:DE:E2:10:20:30";
constexpr const char* serviceUuid = BleTransport::serviceUuid;

// The properties of a control characteristic that the transport accepts: it can be written and it
// notifies. Tests about other combinations build their own.
BleCharacteristicProperties writable() {
    BleCharacteristicProperties properties;
    properties.write = true;
    properties.notify = true;
    return properties;
}

// Runs a task to its end and returns its result, or throws what it failed with. It uses EXPECT
// because the ASSERT macros need a function that returns nothing.
template <typename T>
T outcome(ManualEventLoop& loop, Task<T> task) {
    loop.runUntilIdle();
    EXPECT_TRUE(task.isDone());
    return task.result();
}

FakeBleCentral::Peripheral peripheral(std::vector<BleService> services) {
    FakeBleCentral::Peripheral result;
    result.id = deviceId;
    result.services = std::move(services);
    return result;
}

// Packs the failure as the fake takes it. The default text is for tests that look at the kind
// alone.
std::exception_ptr bleError(BleErrorKind kind, const std::string& detail = "detail") {
    return std::make_exception_ptr(BleCentralException(kind, detail));
}

class BleTransportTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    FakeBleCentral central{loop};
    BleTransport transport{loop, central};

    // Without an MTU the fake's answer to the MTU request is a failure.
    void addSensor(std::vector<BleService> services, std::optional<int> mtu = 247) {
        FakeBleCentral::Peripheral sensor = peripheral(std::move(services));
        sensor.mtu = mtu;
        central.add(std::move(sensor));
    }

    // Casts to the concrete link so that tests can read its layout. The result is null if the
    // transport returns another type.
    std::shared_ptr<BleSensorLink> connect() {
        auto link = outcome(loop, transport.connect({deviceId, "V1", -50}));
        return std::dynamic_pointer_cast<BleSensorLink>(link);
    }

    // Returns the message that a user would see. An exception of another type is not caught and
    // fails the test, so the transport has to translate each failure used here.
    std::string connectFailure(const std::string& id = deviceId) {
        auto connecting = transport.connect({id, "V1", -50});
        loop.runUntilIdle();
        try {
            connecting.result();
        } catch (const SensorTransportException& e) {
            return e.what();
        }
        // An unexpected success is noted as a failure; the empty text then fails the caller's
        // comparison as well.
        ADD_FAILURE() << "connect succeeded";
        return {};
    }
};

TEST(BleTransportRules, FriendlyErrorClassifiesInOrderAndStripsTheExceptionPrefix) {
    // The order of the rules decides: a text with both notSupported and notFound gets the first
    // sentence. Words are found anywhere in the text but with their exact case, so NotFound passes
    // through unchanged. The prefix is removed once and only at the very start, so a doubled one
    // leaves one behind and MyException keeps its name.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"PlatformException(notSupported)", "当前浏览器或系统不支持此蓝牙操作"},
        {"operation not supported here", "当前浏览器或系统不支持此蓝牙操作"},
        {"notSupported, and device notFound", "当前浏览器或系统不支持此蓝牙操作"},
        {"bluetoothNotAvailable", "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {"adapter: bluetoothNotEnabled", "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {"bluetoothNotAllowed", "蓝牙权限被拒绝，请在系统设置中允许访问"},
        {"bluetoothUnauthorized", "蓝牙权限被拒绝，请在系统设置中允许访问"},
        {"connectionTimeout after 12 s", "连接超时，请让传感器靠近电脑后重试"},
        {"deviceDisconnected", "传感器已断开连接"},
        {"device not found", "找不到设备或服务，请重新扫描"},
        {"notFound", "找不到设备或服务，请重新扫描"},
        {"NotFound", "NotFound"},
        {"Exception: 写入失败", "写入失败"},
        {"Exception: Exception: x", "Exception: x"},
        {"MyException: boom", "MyException: boom"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BleTransport::friendlyError(c.text), c.message) << c.text;
    }
}

TEST(BleTransportRules, EveryCentralErrorKindReachesItsMessage) {
    const struct {
        BleErrorKind kind;
        std::string message;
    } cases[] = {
        {BleErrorKind::notSupported, "当前浏览器或系统不支持此蓝牙操作"},
        {BleErrorKind::bluetoothNotAvailable, "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {BleErrorKind::bluetoothNotEnabled, "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {BleErrorKind::bluetoothNotAllowed, "蓝牙权限被拒绝，请在系统设置中允许访问"},
        {BleErrorKind::connectionTimeout, "连接超时，请让传感器靠近电脑后重试"},
        {BleErrorKind::deviceDisconnected, "传感器已断开连接"},
        {BleErrorKind::notFound, "找不到设备或服务，请重新扫描"},
        {BleErrorKind::other, "蓝牙写入失败"},
    };
    for (const auto& c : cases) {
        // The same detail goes with each kind. It must come through for the kind other, and must
        // not show for the kinds that have a sentence of their own.
        EXPECT_EQ(BleTransport::friendlyError(bleError(c.kind, "蓝牙写入失败")), c.message)
            << bleErrorKindName(c.kind);
    }
    // A thrown int is no std::exception and has no text to show, so a fixed one is used.
    EXPECT_EQ(BleTransport::friendlyError(std::make_exception_ptr(42)), "unknown error");
}

TEST(BleTransportRules, MtuGivesTheFramePayloadWithinTwelveTo236) {
    // The payload is the MTU less 11, held between 12 and 236. An MTU of 100 gives 89 and 24 gives
    // 13, while 14 would give 3 and is raised to 12, and 500 would give 489 and is lowered to 236.
    const std::pair<int, int> cases[] = {{247, 236}, {23, 12}, {100, 89}, {500, 236},
                                         {24, 13},   {14, 12}, {0, 12},   {-1, 12}};
    for (const auto& [mtu, payload] : cases) {
        EXPECT_EQ(BleTransport::maxFramePayloadFor(mtu), payload) << mtu;
    }
}

TEST(BleTransportRules, AdvertisementsBecomeSensorsByNameOrService) {
    const auto ad = [](std::optional<std::string> name, std::optional<std::string> raw,
                       std::vector<std::string> services) {
        return BleAdvertisement{deviceId, std::move(name), std::move(raw), -61,
                                std::move(services)};
    };
    // Advertised services are compared with exact case, so this spelling does not identify a
    // sensor. Services found after connecting are compared without regard to case.
    const std::string upperService = "D7A50001-6B1E-4C2A-9F3D-1A2B3C4D5E6F";
    // The raw name is used only if the name is absent. An empty name counts as present: it hides
    // the raw name and then leaves the decision to the service. A sensor known by its service
    // alone gets a placeholder name. Names are not trimmed.
    const struct {
        BleAdvertisement ad;
        std::optional<std::string> name;
    } cases[] = {
        {ad("Volt", "raw", {}), "Volt"},
        {ad(std::nullopt, "Raw  ", {"180a"}), "Raw  "},
        {ad("", "raw", {}), std::nullopt},
        {ad(std::nullopt, std::nullopt, {"180a", serviceUuid}), "未命名传感器"},
        {ad(std::nullopt, std::nullopt, {"180a"}), std::nullopt},
        {ad(std::nullopt, std::nullopt, {upperService}), std::nullopt},
        {ad("", std::nullopt, {serviceUuid}), "未命名传感器"},
    };
    for (const auto& c : cases) {
        const auto sensor = BleTransport::mapDevice(c.ad);
        // Has to stop the test on a mismatch, because the expected name is read below whenever a
        // sensor came back.
        ASSERT_EQ(sensor.has_value(), c.name.has_value()) << c.name.value_or("-");
        if (sensor) {
            EXPECT_EQ(sensor->id, deviceId);
            EXPECT_EQ(sensor->name, *c.name);
            EXPECT_EQ(sensor->rssi, -61);
        }
    }
    // A missing signal strength stays missing and does not hide the sensor.
    auto silent = ad("Volt", std::nullopt, {});
    silent.rssi.reset();
    EXPECT_FALSE(BleTransport::mapDevice(silent)->rssi.has_value());
}

TEST_F(BleTransportTest, ScanningFiltersOnTheSensorServiceAndReportsMappedDevices) {
    std::vector<DiscoveredSensor> found;
    // The subscription is kept in a variable so that it lasts through the whole scan.
    auto tap = transport.discoveries().listen(
        [&](const DiscoveredSensor& sensor) { found.push_back(sensor); });

    outcome(loop, transport.startScan());
    ASSERT_TRUE(central.scanFilter.has_value());
    EXPECT_EQ(central.scanFilter->serviceUuids, std::vector<std::string>{serviceUuid});

    // A passes by its name although it lists no service, B has neither a name nor the service and
    // is dropped, and C passes by the service.
    central.advertise({"A", "Volt", std::nullopt, -40, {}});
    central.advertise({"B", std::nullopt, std::nullopt, -70, {"180a"}});
    central.advertise({"C", std::nullopt, std::nullopt, std::nullopt, {serviceUuid}});
    loop.runUntilIdle();
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].name, "Volt");
    EXPECT_EQ(found[1].id, "C");
    EXPECT_EQ(found[1].name, "未命名传感器");
}

TEST_F(BleTransportTest, ScanFailuresAreFriendlyAndStoppingNeverFails) {
    central.scanFailure = bleError(BleErrorKind::bluetoothNotEnabled);
    auto scanning = transport.startScan();
    loop.runUntilIdle();
    try {
        scanning.result();
        FAIL() << "scan started";
    } catch (const SensorTransportException& e) {
        EXPECT_STREQ(e.what(), "蓝牙未开启或不可用，请检查系统蓝牙设置");
        // The platform's failure travels along as the cause, behind the sentence for the user.
        EXPECT_TRUE(e.cause());
    }

    // A failed stop is swallowed, so callers can stop a scan without handling errors.
    central.stopScanFailure = bleError(BleErrorKind::other, "no scan");
    EXPECT_NO_THROW(outcome(loop, transport.stopScan()));
}

TEST_F(BleTransportTest, AScanThatFailsAfterItStartedReportsTheSentenceForItsKind) {
    std::vector<std::string> failures;
    // The value handler is left empty because this test waits for the error alone.
    auto tap = transport.discoveries().listen({}, [&](const std::exception_ptr& failure) {
        try {
            // Throwing it again is the way to get at the type and text inside an exception
            // pointer.
            std::rethrow_exception(failure);
        } catch (const SensorTransportException& e) {
            failures.emplace_back(e.what());
            EXPECT_TRUE(e.cause());
        }
    });
    outcome(loop, transport.startScan());
    // The task of startScan has already succeeded, so the stream of discoveries is the one way
    // left to report this.
    central.failScan(bleError(BleErrorKind::bluetoothNotEnabled, "adapter switched off"));
    loop.runUntilIdle();
    EXPECT_EQ(failures, std::vector<std::string>{"蓝牙未开启或不可用，请检查系统蓝牙设置"});
}

TEST_F(BleTransportTest, ConnectingStopsTheScanAndRunsTheSequence) {
    addSensor(FakeBleCentral::sensorLayout(writable()));
    const auto link = connect();
    ASSERT_TRUE(link);
    // The scan is stopped before the connection is opened, and the MTU is asked for last, once the
    // services are known.
    const std::vector<std::string> expected{"stopScan", std::string("connect ") + deviceId,
                                            std::string("discover ") + deviceId + " 12000",
                                            std::string("mtu ") + deviceId + " 247"};
    EXPECT_EQ(central.calls, expected);
    EXPECT_EQ(link->maxFramePayload(), 236);
    EXPECT_EQ(link->layout().connection.deviceId, deviceId);
}

TEST_F(BleTransportTest, TheReportedMtuSetsThePayloadAndAFailedRequestGivesTwelve) {
    // An absent MTU is a failed request. It costs payload but not the connection: the link falls
    // back to the smallest value, 12.
    const std::pair<std::optional<int>, int> cases[] = {
        {23, 12}, {100, 89}, {500, 236}, {std::nullopt, 12}};
    for (const auto& [mtu, payload] : cases) {
        addSensor(FakeBleCentral::sensorLayout(writable()), mtu);
        EXPECT_EQ(connect()->maxFramePayload(), payload) << mtu.value_or(-1);
    }
}

TEST_F(BleTransportTest, UuidsReportedInUpperCaseAreFoundAndUsedAsReported) {
    // The second argument makes the fake report its identifiers in upper case.
    addSensor(FakeBleCentral::sensorLayout(writable(), true));
    const auto link = connect();
    ASSERT_TRUE(link);
    // The match ignores case, but the link keeps the platform's own spelling and hands it back in
    // later calls, as the write below shows.
    EXPECT_EQ(link->layout().serviceUuid, "D7A50001-6B1E-4C2A-9F3D-1A2B3C4D5E6F");
    EXPECT_EQ(link->layout().controlUuid, "D7A50003-6B1E-4C2A-9F3D-1A2B3C4D5E6F");

    outcome(loop, link->writeControl({1, 2, 3}));
    ASSERT_EQ(central.writes.size(), 1U);
    EXPECT_EQ(central.writes[0].characteristicUuid, "D7A50003-6B1E-4C2A-9F3D-1A2B3C4D5E6F");
}

TEST_F(BleTransportTest, ControlPropertiesChooseTheWriteModeAndNotifications) {
    // A write with response is preferred when both kinds are offered; the other is used only where
    // it is the sole one. Either notify or indicate is enough for the control channel to be
    // subscribed.
    const struct {
        bool write, withoutResponse, notify, indicate;
        bool expectWithoutResponse, expectNotifies;
    } cases[] = {
        {true, false, true, false, false, true},
        {true, true, false, false, false, false},
        {false, true, false, true, true, true},
    };
    for (const auto& c : cases) {
        BleCharacteristicProperties control;
        control.write = c.write;
        control.writeWithoutResponse = c.withoutResponse;
        control.notify = c.notify;
        control.indicate = c.indicate;
        addSensor(FakeBleCentral::sensorLayout(control));
        central.calls.clear();
        central.writes.clear();
        const auto link = connect();
        ASSERT_TRUE(link);
        EXPECT_EQ(link->layout().writeWithoutResponse, c.expectWithoutResponse);
        EXPECT_EQ(link->layout().controlNotifies, c.expectNotifies);

        // Drops the calls made while connecting, so that the list holds just what subscribing
        // does.
        central.calls.clear();
        outcome(loop, link->subscribe());
        outcome(loop, link->writeControl({0xA5}));
        ASSERT_EQ(central.writes.size(), 1U);
        EXPECT_EQ(central.writes[0].withoutResponse, c.expectWithoutResponse);
        // Measurements are switched on first, and control follows only if it can notify. A control
        // channel that cannot is left out without an error.
        std::vector<std::string> expected{std::string("notify on ") +
                                          BleTransport::measurementUuid};
        if (c.expectNotifies) {
            expected.push_back(std::string("notify on ") + BleTransport::controlUuid);
        }
        EXPECT_EQ(central.calls, expected);
        // The next case connects to the same id, so this link is closed first.
        outcome(loop, link->dispose());
    }
}

TEST_F(BleTransportTest, AnUnusableLayoutDisconnectsAndFailsWithItsReason) {
    // Can be written but does not notify, which rules it out for measurements.
    BleCharacteristicProperties silent;
    silent.write = true;
    // Notifies but cannot be written: good enough for measurements, not for control.
    BleCharacteristicProperties readOnly;
    readOnly.notify = true;
    // Builds a service with both characteristics, or with the measurement one alone if the last
    // argument is false.
    auto layout = [](BleCharacteristicProperties measurement, BleCharacteristicProperties control,
                     bool withControl = true) {
        std::vector<BleCharacteristic> characteristics{
            {BleTransport::measurementUuid, measurement}};
        if (withControl) {
            characteristics.push_back({BleTransport::controlUuid, control});
        }
        return std::vector<BleService>{{serviceUuid, characteristics}};
    };
    // Each layout breaks one requirement: the service, the control characteristic, the measurement
    // characteristic, notifying measurements and a writable control. The two missing
    // characteristics share a message.
    const struct {
        std::vector<BleService> services;
        std::string message;
    } cases[] = {
        {{{"0000180a-0000-1000-8000-00805f9b34fb", {}}},
         "设备未提供本系统的传感器服务，请确认固件协议版本"},
        {layout(readOnly, writable(), false), "传感器缺少 MEASUREMENT 或 CONTROL 特征值"},
        {{{serviceUuid, {{BleTransport::controlUuid, writable()}}}},
         "传感器缺少 MEASUREMENT 或 CONTROL 特征值"},
        {layout(silent, writable()), "MEASUREMENT 特征值不支持通知"},
        {layout(readOnly, readOnly), "CONTROL 特征值不可写"},
    };
    for (const auto& c : cases) {
        addSensor(c.services);
        central.calls.clear();
        EXPECT_EQ(connectFailure(), c.message);
        // The layout is known only after connecting, so a refusal has to close the connection that
        // was opened for it.
        EXPECT_EQ(central.calls.back(), std::string("disconnect ") + deviceId) << c.message;
    }
}

TEST_F(BleTransportTest, PlatformFailuresAreFriendlyAndOnlyAnEstablishedConnectionIsClosed) {
    auto refusing = peripheral(FakeBleCentral::sensorLayout(writable()));
    refusing.connectFailure = bleError(BleErrorKind::connectionTimeout);
    central.add(refusing);
    EXPECT_EQ(connectFailure(), "连接超时，请让传感器靠近电脑后重试");
    // The last call is the attempt itself: nothing was opened, so nothing is closed.
    EXPECT_EQ(central.calls.back(), std::string("connect ") + deviceId);

    auto stalling = peripheral(FakeBleCentral::sensorLayout(writable()));
    // This kind has no sentence of its own, so its text is shown with the leading prefix removed.
    stalling.discoveryFailure = bleError(BleErrorKind::other, "Exception: GATT 错误 133");
    central.add(stalling);
    central.calls.clear();
    EXPECT_EQ(connectFailure(), "GATT 错误 133");
    // Here the connection was up when discovery failed, so it is closed, unlike in the case above.
    EXPECT_EQ(central.calls.back(), std::string("disconnect ") + deviceId);

    EXPECT_EQ(connectFailure("C4:DE:E2:99:99:99"), "找不到设备或服务，请重新扫描");
}

TEST_F(BleTransportTest, DisposalTurnsNotificationsOffThenDisconnectsAndClosesTheStreams) {
    auto failing = peripheral(FakeBleCentral::sensorLayout(writable()));
    // Makes both attempts to switch notifications off fail. Connecting still works because it does
    // not touch notifications.
    failing.notifyFailure = bleError(BleErrorKind::deviceDisconnected);
    central.add(failing);
    const auto link = connect();
    bool measurementDone = false;
    bool controlDone = false;
    bool connectionDone = false;
    // The third handler is called when a stream closes; values and errors do not matter here.
    auto m = link->measurementStream().listen({}, {}, [&] { measurementDone = true; });
    auto c = link->controlStream().listen({}, {}, [&] { controlDone = true; });
    auto s = link->connectionStream().listen({}, {}, [&] { connectionDone = true; });
    central.calls.clear();

    outcome(loop, link->dispose());
    // Notifications go off while the connection is still there to carry the request, and the
    // disconnect comes last. It must happen even though both steps before it fail.
    const std::vector<std::string> expected{
        std::string("notify off ") + BleTransport::measurementUuid,
        std::string("notify off ") + BleTransport::controlUuid,
        std::string("disconnect ") + deviceId};
    EXPECT_EQ(central.calls, expected) << "failures on the way are ignored";
    EXPECT_TRUE(measurementDone && controlDone && connectionDone);

    central.calls.clear();
    // A second disposal finishes without calling the platform again.
    outcome(loop, link->dispose());
    EXPECT_TRUE(central.calls.empty());
}

TEST_F(BleTransportTest, TheLinkForwardsValuesAndConnectionLossAsLaterEvents) {
    addSensor(FakeBleCentral::sensorLayout(writable()));
    const auto link = connect();
    std::vector<Bytes> control;
    std::vector<bool> connection;
    auto c = link->controlStream().listen([&](const Bytes& b) { control.push_back(b); });
    auto s = link->connectionStream().listen([&](const bool& up) { connection.push_back(up); });

    // Sends a value the way the platform would, on the stream for exactly this connection, service
    // and characteristic.
    central
        .characteristicValues({link->layout().connection, serviceUuid, BleTransport::controlUuid})
        .emit({7, 8});
    central.dropConnection(deviceId);
    // Nothing may arrive inside the platform's own call. Listeners hear of it when the loop runs,
    // so they cannot be entered in the middle of other work.
    EXPECT_TRUE(control.empty());
    loop.runUntilIdle();
    EXPECT_EQ(control, (std::vector<Bytes>{{7, 8}}));
    // The stream reports the loss alone; there is no first event saying that the link is up.
    EXPECT_EQ(connection, std::vector<bool>{false});
}

TEST_F(BleTransportTest, LinkFailuresReachTheUserAsTheSentenceForTheirKind) {
    const struct {
        BleErrorKind kind;
        const char* detail;
        std::string message;
    } cases[] = {
        {BleErrorKind::deviceDisconnected, "not connected", "传感器已断开连接"},
        {BleErrorKind::connectionTimeout, "GATT write", "连接超时，请让传感器靠近电脑后重试"},
        {BleErrorKind::notSupported, "no client configuration", "当前浏览器或系统不支持此蓝牙操作"},
        {BleErrorKind::notFound, "characteristic d7a50003", "找不到设备或服务，请重新扫描"},
        {BleErrorKind::bluetoothNotAvailable, "adapter gone",
         "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {BleErrorKind::other, "写入特征值失败", "写入特征值失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        auto sensor = peripheral(FakeBleCentral::sensorLayout(writable()));
        // Both ways of using the link get the same failure, so one sentence can be expected of
        // both.
        sensor.notifyFailure = bleError(c.kind, c.detail);
        sensor.writeFailure = bleError(c.kind, c.detail);
        central.add(sensor);
        const auto link = connect();
        // Both tasks are started before the loop runs and looked at afterwards, so a failure of
        // one does not keep the other from being checked.
        std::vector<Task<void>> tasks;
        tasks.push_back(link->subscribe());
        tasks.push_back(link->writeControl({0xA5}));
        loop.runUntilIdle();
        for (auto& task : tasks) {
            try {
                task.result();
                ADD_FAILURE() << "the link reported success";
            } catch (const SensorTransportException& e) {
                EXPECT_EQ(e.what(), c.message);
                // The original text has to survive in the cause, since the sentence for the user
                // no longer tells what the platform said.
                EXPECT_EQ(failureText(e.cause()), BleCentralException(c.kind, c.detail).what())
                    << "the platform's text stays for diagnosis";
            }
        }
        // The notify failure is still set here, which disposal ignores.
        outcome(loop, link->dispose());
    }
}

TEST_F(BleTransportTest, ACommandThatCannotBeSentShowsTheSentenceOnTheCard) {
    auto sensor = peripheral(FakeBleCentral::sensorLayout(writable()));
    // Gives the peripheral a simulated device that answers requests, so the controller can get as
    // far as streaming.
    sensor.device = DemoTransport::specFor("demo-voltage-2");
    central.add(sensor);
    auto controller =
        std::make_shared<SensorController>(DiscoveredSensor{deviceId, "PZ-Voltage", -40},
                                           std::make_shared<SensorSession>(loop, connect()));
    auto initialized = controller->initialize();
    loop.advance(1s);
    ASSERT_EQ(controller->state(), SensorConnectionState::streaming);

    // This changes the test's own copy. The fake learns of the failure when the peripheral is
    // added again under the same id, after the start-up has succeeded.
    sensor.writeFailure = bleError(BleErrorKind::deviceDisconnected, "not connected");
    central.add(sensor);
    auto identifying = controller->identify();
    loop.advance(1s);
    // The session names the command that failed and the link's sentence gives the reason, so the
    // two parts together check the whole way up to the controller.
    EXPECT_EQ(controller->lastError(), "设备未就绪：发送 IDENTIFY 失败：传感器已断开连接");
    controller->dispose();
    // Lets the teardown finish while the transport and the central still exist.
    loop.advance(1s);
}

// The sensor is removed while its link still switches notifications off, and added again at
// once: the old link's teardown must leave the new connection alone.
TEST_F(BleTransportTest, RemovingAndAddingASensorAtOnceKeepsTheNewConnection) {
    auto sensor = peripheral(FakeBleCentral::sensorLayout(writable()));
    sensor.device = DemoTransport::specFor("demo-voltage-2");
    central.add(sensor);
    DemoTransport demo{loop};
    FakePathService folders;
    InlineFileWriter files;
    DataRecorder recorder{loop, folders, files};
    // The transport under test takes the repository's Bluetooth place, so a real remove and
    // connect drive it.
    auto repository = std::make_shared<SensorRepository>(loop, demo, recorder, transport);
    const DiscoveredSensor found{deviceId, "PZ-Voltage", -40};

    auto first = repository->connect(found);
    loop.advance(1s);
    ASSERT_EQ(first.result()->state(), SensorConnectionState::streaming);

    repository->remove(deviceId);
    // The loop must not run between the removal and this call; otherwise the old link would be
    // gone already and the two would not overlap.
    auto second = repository->connect(found);
    loop.advance(1s);
    const auto controller = second.result();
    ASSERT_EQ(controller->state(), SensorConnectionState::streaming);
    // Marks the last measurement so far, for the comparison after the wait.
    const auto streaming = controller->lastUpdated();

    // Leaves time for a late disconnect from the old link to do its harm, if there were one.
    loop.advance(2s);
    EXPECT_TRUE(central.isConnected(deviceId));
    EXPECT_EQ(controller->state(), SensorConnectionState::streaming)
        << controller->lastError().value_or("");
    // The state alone could be left over from before. A newer time proves that notifications were
    // not switched off under the new connection.
    EXPECT_GT(controller->lastUpdated(), streaming) << "measurements still arrive";
    repository->remove(deviceId);
    loop.advance(1s);
}

// A whole session over the fake GATT layer: the simulated device answers through notifications
// bounded by the MTU, and the session fragments its requests to the link's limit.
class BleSessionTest : public ::testing::TestWithParam<int> {};

TEST_P(BleSessionTest, ASessionRunsInformationStreamingAndCommands) {
    const int mtu = GetParam();
    // A write or notification carries three bytes of ATT header, so 244 bytes are left of an MTU
    // of 247 and 20 of one of 23. The frame payload, at 236 and 12, is 8 bytes lower in both
    // cases.
    const auto attLimit = static_cast<std::size_t>(mtu - 3);
    ManualEventLoop loop;
    FakeBleCentral central{loop};
    BleTransport transport{loop, central};
    auto sensor = peripheral(FakeBleCentral::sensorLayout(writable()));
    sensor.mtu = mtu;
    sensor.device = DemoTransport::specFor("demo-voltage-2");
    central.add(sensor);

    // Connecting needs no virtual time, only the loop's pending work; the session's start-up below
    // gets a full second.
    auto connecting = transport.connect({deviceId, "V", -40});
    loop.runUntilIdle();
    auto link = connecting.result();
    EXPECT_EQ(link->maxFramePayload(), BleTransport::maxFramePayloadFor(mtu));

    auto session = std::make_shared<SensorSession>(loop, link);
    std::vector<Measurement> readings;
    auto tap = session->measurements().listen([&](const Measurement& m) { readings.push_back(m); });

    auto initialized = session->initialize();
    loop.advance(1s);
    // Must hold before the result is read on the next line.
    ASSERT_TRUE(initialized.isDone());
    EXPECT_NO_THROW(initialized.result());
    DeviceInfo expected = central.sensor(deviceId)->info();
    // The device's uptime goes on counting after it has answered, so it is taken over from the
    // session and the comparison covers the other fields.
    expected.uptimeSeconds = session->info().uptimeSeconds;
    EXPECT_EQ(session->info(), expected);
    EXPECT_FALSE(session->info().channels.empty());
    ASSERT_TRUE(session->streamState().has_value());
    EXPECT_TRUE(session->streamState()->streaming);

    loop.advance(1s);
    // A lower bound, so that the exact moment of the first measurement does not matter.
    EXPECT_GE(readings.size(), 9U);

    // Both commands are started before the loop moves, so each answer has to find its own request.
    auto identified = session->identify();
    auto zeroed = session->zero(0);
    loop.advance(100ms);
    EXPECT_EQ(identified.result(), IdentifyResult{});
    EXPECT_EQ(zeroed.result().status, ZeroResult::done);

    // Keeps the greater of the length so far and the next notification's, as the accumulation
    // below needs it.
    const auto longest = [](std::size_t most, const Bytes& b) { return std::max(most, b.size()); };
    std::size_t longestWrite = 0;
    for (const auto& w : central.writes) {
        longestWrite = std::max(longestWrite, w.value.size());
    }
    const std::size_t longestNotification = std::accumulate(
        central.notifications.begin(), central.notifications.end(), std::size_t{0}, longest);
    // Both directions are checked: the session cuts its requests to the link's limit and the
    // simulated device cuts its answers.
    EXPECT_LE(longestWrite, attLimit);
    EXPECT_LE(longestNotification, attLimit);
    // The large MTU must really be used, with a notification longer than the 20 bytes that the
    // small one allows. With the small one the longest piece fills its 20 bytes exactly.
    if (mtu == 247) {
        EXPECT_GT(longestNotification, 20U) << "the information message fits one large frame";
    } else {
        EXPECT_EQ(longestNotification, 20U) << "the information message is fragmented";
    }

    auto disposed = session->dispose();
    loop.runUntilIdle();
    EXPECT_TRUE(disposed.isDone());
    // Disposing of the session has to reach down to the link and end with the connection closed.
    EXPECT_EQ(central.calls.back(), std::string("disconnect ") + deviceId);
    // The fake has a simulated device only while connected, so null confirms the disconnect from
    // the other side.
    EXPECT_EQ(central.sensor(deviceId), nullptr);
}

// Runs the session with a large MTU and with 23, the smallest that Bluetooth Low Energy allows, so
// both whole and fragmented messages occur.
INSTANTIATE_TEST_SUITE_P(Mtu, BleSessionTest, ::testing::Values(247, 23));

}  // namespace
}  // namespace quorvel
