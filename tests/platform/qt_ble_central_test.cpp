/*
 * Checks how Bluetooth failures travel from Qt's error codes through QtBleCentral and BleTransport
 * to the messages a user reads. The fixture joins the real central and transport on a Qt event
 * loop and runs that loop until an operation ends. Its tests count on there being no adapter. The
 * last test needs no operation at all: it turns error codes into exceptions directly and compares
 * the resulting texts.
 */
#include "platform/qt_ble_central.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <chrono>
#include <string>
#include <vector>

#include "data/transport/ble_transport.h"
#include "data/transport/sensor_transport_exception.h"
#include "platform/qt_event_loop.h"

namespace quorvel {
namespace {

// This machine has no Bluetooth adapter: the central must fail at once and cleanly, never hang.
class QtBleCentralTest : public ::testing::Test {
protected:
    // Runs the Qt loop until the task is done or, should it hang, past the central's own limit.
    template <typename T>
    std::string failureOf(Task<T>& task) {
        // Three seconds beyond the central's own limit let its timeout end the task first, so
        // reaching this deadline means that the timeout itself did not work.
        QDeadlineTimer deadline(std::chrono::seconds{QtBleCentral::operationTimeout} +
                                std::chrono::seconds{3});
        // Each pass handles events for at most 50 ms, so a steady stream of them cannot keep the
        // deadline from being checked.
        while (!task.isDone() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!task.isDone()) {
            ADD_FAILURE() << "the operation never ended";
            return {};
        }
        // result() throws the task's failure. Only the transport's exception type counts as a
        // clean failure; another type leaves this function and fails the test.
        try {
            task.result();
        } catch (const SensorTransportException& e) {
            return e.what();
        }
        ADD_FAILURE() << "the operation succeeded";
        return {};
    }

    // The order matters: the central uses the loop and the transport uses both, and members are
    // destroyed in reverse.
    QtEventLoop loop;
    QtBleCentral central{loop};
    BleTransport transport{loop, central};
};

TEST_F(QtBleCentralTest, ScanningWithoutAnAdapterFailsWithTheAdapterMessage) {
    auto scanning = transport.startScan();
    EXPECT_EQ(failureOf(scanning), "蓝牙未开启或不可用，请检查系统蓝牙设置");

    // Stopping after a scan that never started must be finished on return, as no events are
    // handled before the check.
    auto stopping = transport.stopScan();
    EXPECT_TRUE(stopping.isDone());
    EXPECT_NO_THROW(stopping.result());
}

TEST_F(QtBleCentralTest, ConnectingWithoutAnAdapterFailsCleanly) {
    auto connecting = transport.connect({"C4:DE:E2:10:20:30", "V1", -50});
    // Only the presence of a message is required here, not its wording.
    EXPECT_FALSE(failureOf(connecting).empty());

    // Calls for a connection that never came about do nothing and report nothing.
    const BleConnection never{"C4:DE:E2:10:20:30", 1};
    std::vector<bool> states;
    auto tap =
        central.connectionStates(never).listen([&](const bool& up) { states.push_back(up); });
    auto disconnecting = central.disconnectFromDevice(never);
    EXPECT_TRUE(disconnecting.isDone());
    auto writing =
        central.write({never, BleTransport::serviceUuid, BleTransport::controlUuid}, {1}, true);
    // ASSERT ends the test here if the task is unfinished, so result() is not asked for an outcome
    // that has yet to come.
    ASSERT_TRUE(writing.isDone());
    EXPECT_THROW(writing.result(), BleCentralException);
    // Gives a queued state change the chance to reach the listener, without which the empty list
    // would prove little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(states.empty());
}

TEST(QtBleCentralErrors, PlatformErrorsReachTheUsersMessages) {
    using Agent = QBluetoothDeviceDiscoveryAgent;
    using Controller = QLowEnergyController;
    // Known codes map to a fixed text and drop Qt's own, so "off" does not appear. An unknown scan
    // error keeps it, as in "蓝牙扫描失败：boom", while an unknown controller error with empty text gets
    // neither colon nor detail.
    const struct {
        BleCentralException error;
        std::string message;
    } cases[] = {
        {QtBleCentral::scanError(Agent::PoweredOffError, "off"),
         "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {QtBleCentral::scanError(Agent::InvalidBluetoothAdapterError, "none"),
         "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {QtBleCentral::scanError(Agent::UnsupportedDiscoveryMethod, "no LE"),
         "当前浏览器或系统不支持此蓝牙操作"},
        {QtBleCentral::scanError(Agent::MissingPermissionsError, "denied"),
         "蓝牙权限被拒绝，请在系统设置中允许访问"},
        {QtBleCentral::scanError(Agent::UnknownError, "boom"), "蓝牙扫描失败：boom"},
        {QtBleCentral::controllerError(Controller::UnknownRemoteDeviceError, "gone"),
         "找不到设备或服务，请重新扫描"},
        {QtBleCentral::controllerError(Controller::ConnectionError, "refused"),
         "连接超时，请让传感器靠近电脑后重试"},
        {QtBleCentral::controllerError(Controller::RemoteHostClosedError, "closed"),
         "传感器已断开连接"},
        {QtBleCentral::controllerError(Controller::AuthorizationError, "auth"),
         "蓝牙权限被拒绝，请在系统设置中允许访问"},
        {QtBleCentral::controllerError(Controller::InvalidBluetoothAdapterError, "none"),
         "蓝牙未开启或不可用，请检查系统蓝牙设置"},
        {QtBleCentral::controllerError(Controller::UnknownError, ""), "蓝牙连接失败"},
    };
    for (const auto& c : cases) {
        // friendlyError takes an exception pointer, the form in which a caught failure of any type
        // can be handed on.
        EXPECT_EQ(BleTransport::friendlyError(std::make_exception_ptr(c.error)), c.message)
            << c.error.what();
    }
}

}  // namespace
}  // namespace quorvel
