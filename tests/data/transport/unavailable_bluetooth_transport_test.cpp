/*
 * Checks a transport that has no usable Bluetooth adapter: starting a scan or a connection
 * completes at once with a SensorTransportException, while stopping a scan succeeds and no sensor
 * is announced.
 */
#include "data/transport/unavailable_bluetooth_transport.h"

#include <gtest/gtest.h>

#include "data/transport/sensor_transport_exception.h"

namespace quorvel {
namespace {

TEST(UnavailableBluetoothTransport, ScanningAndConnectingFailWithTheAdapterMessage) {
    UnavailableBluetoothTransport transport;
    int discovered = 0;
    const Subscription subscription =
        transport.discoveries().listen([&](const DiscoveredSensor&) { ++discovered; });

    Task<void> scan = transport.startScan();
    // No event loop runs here, so each task must already be complete before its result is read.
    ASSERT_TRUE(scan.isDone());
    EXPECT_THROW(
        {
            try {
                scan.result();
            } catch (const SensorTransportException& error) {
                EXPECT_STREQ(error.what(), "蓝牙未开启或不可用，请检查系统蓝牙设置");
                // Rethrown because EXPECT_THROW must still see the exception after its text has
                // been compared.
                throw;
            }
        },
        SensorTransportException);

    Task<std::shared_ptr<SensorLink>> connect =
        transport.connect(DiscoveredSensor{"AA:BB:CC:DD:EE:FF", "电压表", -60});
    ASSERT_TRUE(connect.isDone());
    EXPECT_THROW((void)connect.result(), SensorTransportException);

    Task<void> stop = transport.stopScan();
    ASSERT_TRUE(stop.isDone());
    EXPECT_NO_THROW(stop.result());
    EXPECT_EQ(discovered, 0);
}

}  // namespace
}  // namespace quorvel
