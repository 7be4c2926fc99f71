/*
 * Checks how the serial ports a system lists become the choices a user sees. Port descriptions
 * built by two helpers, one for USB adapters and one for built-in ports, go through filtering and
 * sorting, and the tests compare the resulting names in order. Further tests cover the
 * number-aware comparison behind that order, the conversion of a port to a sensor id and back, and
 * the fitting of a stored baud rate to the supported ones.
 */
#include "data/transport/serial_port_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// Fills in the vendor and product ids, which the built-in ports below lack, and leaves the
// absent-chip flag at its default.
SerialPortDescription usb(const std::string& name, std::string description = "USB Serial") {
    SerialPortDescription port;
    port.portName = name;
    port.systemLocation = "/dev/" + name;
    port.description = std::move(description);
    port.manufacturer = "FTDI";
    port.serialNumber = "A10K";
    port.vendorId = 0x0403;
    port.productId = 0x6001;
    return port;
}

// Has no description, manufacturer or ids, so the code under test must cope with empty texts.
SerialPortDescription legacy(const std::string& name, bool absent) {
    SerialPortDescription port;
    port.portName = name;
    port.systemLocation = "/dev/" + name;
    port.absentUart = absent;
    return port;
}

std::vector<std::string> names(const std::vector<SerialPortDescription>& ports) {
    std::vector<std::string> out;
    out.reserve(ports.size());
    for (const auto& port : ports) {
        out.push_back(port.portName);
    }
    return out;
}

// What a Linux machine lists: consoles, 32 legacy ports of which one has a chip, USB adapters.
TEST(SerialPortChoiceTest, OffersUsbPortsFirstThenLegacyPortsWithAChipInNaturalOrder) {
    // ttyS1 and ttyS10 drop out because their chip is absent. The consoles and ttyprintk drop out
    // although that flag is false for them, so the flag alone does not decide.
    std::vector<SerialPortDescription> listed = {
        legacy("ttyS0", false), legacy("ttyS1", true),      legacy("ttyS10", true), usb("ttyUSB10"),
        legacy("tty0", false),  legacy("console", false),   usb("ttyACM0"),         usb("ttyUSB2"),
        legacy("tty12", false), legacy("ttyprintk", false),
    };
    EXPECT_EQ(names(SerialPortChoice::choosable(listed)),
              (std::vector<std::string>{"ttyACM0", "ttyUSB2", "ttyUSB10", "ttyS0"}));
}

TEST(SerialPortChoiceTest, OrdersWindowsPortsByNumber) {
    std::vector<SerialPortDescription> listed = {legacy("COM10", false), legacy("COM2", false),
                                                 usb("COM11"), usb("COM3")};
    // The USB group comes first even though COM2 has the lowest number. Within a group 3 precedes
    // 11 and 2 precedes 10, where plain text order would reverse both pairs.
    EXPECT_EQ(names(SerialPortChoice::choosable(listed)),
              (std::vector<std::string>{"COM3", "COM11", "COM2", "COM10"}));
}

TEST(SerialPortChoiceTest, NaturalOrderComparesDigitRunsAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // A leading zero does not count, so 02 is below 3. Differing letters decide before later
    // digits do, a prefix precedes the longer name, and equal names are not less than each other,
    // which sorting requires.
    const std::vector<Case> cases = {{"ttyUSB2", "ttyUSB10", true}, {"ttyUSB10", "ttyUSB2", false},
                                     {"COM02", "COM3", true},       {"ttyACM1", "ttyUSB0", true},
                                     {"COM1", "COM1", false},       {"COM", "COM1", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(SerialPortChoice::naturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
}

TEST(SerialPortChoiceTest, APortBecomesASensorNamedByItsDescription) {
    const auto adapter = usb("ttyUSB0", "CP2102 USB to UART");
    const DiscoveredSensor sensor = SerialPortChoice::sensorFor(adapter);
    EXPECT_EQ(sensor.id, "serial:/dev/ttyUSB0");
    EXPECT_EQ(sensor.name, "CP2102 USB to UART");
    // The id is the system location behind a "serial:" prefix, so the location can be recovered
    // from the id alone. A Bluetooth address has no such prefix and yields an empty location.
    EXPECT_EQ(SerialPortChoice::locationOf(sensor.id), "/dev/ttyUSB0");
    EXPECT_EQ(SerialPortChoice::locationOf("AA:BB:CC:DD:EE:FF"), "");
    EXPECT_EQ(SerialPortChoice::detailOf(adapter), "FTDI · A10K · ttyUSB0");

    const auto bare = legacy("ttyS0", false);
    // Without a description the port name stands in as the sensor's name. The detail text then
    // stays empty rather than repeating that name.
    EXPECT_EQ(SerialPortChoice::sensorFor(bare).name, "ttyS0");
    EXPECT_EQ(SerialPortChoice::detailOf(bare), "");
}

TEST(SerialPortChoiceTest, ARememberedRateOutsideTheChoicesBecomesTheNearestOne) {
    EXPECT_EQ(SerialPortChoice::supportedBaudRate(115200), 115200);
    // 115200 is 15200 away and no supported rate is nearer. Values beyond either end, such as 0
    // and 1000000, go to the lowest and highest choice.
    EXPECT_EQ(SerialPortChoice::supportedBaudRate(100000), 115200);
    EXPECT_EQ(SerialPortChoice::supportedBaudRate(0), 9600);
    EXPECT_EQ(SerialPortChoice::supportedBaudRate(1000000), 230400);
}

}  // namespace
}  // namespace quorvel
