/*
 * Filters and orders the listed serial ports, then turns a chosen one into a sensor whose id
 * carries the port's system location behind a fixed prefix. That id is the link back to the port:
 * locationOf() undoes what sensorFor() builds. Nothing here keeps state, so the calls need no
 * order.
 */
#include "data/transport/serial_port_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quorvel {

namespace {

bool isDigit(char c) {
    // The cast matters: isdigit() is undefined for a negative char, which a byte of a non-ASCII
    // name can be.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

}  // namespace

bool SerialPortChoice::isVirtualConsole(std::string_view portName) {
    if (portName == "console" || portName == "tty" || portName == "ttyprintk") {
        return true;
    }
    // "tty1" leaves "1" and is a console; "ttyUSB0" leaves "USB0" and is not.
    return portName.starts_with("tty") && allDigits(portName.substr(3));
}

std::vector<SerialPortDescription> SerialPortChoice::choosable(
    std::vector<SerialPortDescription> ports) {
    std::erase_if(ports, [](const SerialPortDescription& port) {
        // A USB port stays even when absentUart is set.
        return isVirtualConsole(port.portName) || (!isUsb(port) && port.absentUart);
    });
    std::ranges::stable_sort(ports,
                             [](const SerialPortDescription& a, const SerialPortDescription& b) {
                                 if (isUsb(a) != isUsb(b)) {
                                     return isUsb(a);
                                 }
                                 return naturalLess(a.portName, b.portName);
                             });
    return ports;
}

DiscoveredSensor SerialPortChoice::sensorFor(const SerialPortDescription& port) {
    const std::string& name = port.description.empty() ? port.portName : port.description;
    return DiscoveredSensor{std::string(idPrefix) + port.systemLocation, name, std::nullopt};
}

std::string SerialPortChoice::locationOf(std::string_view sensorId) {
    if (!sensorId.starts_with(idPrefix)) {
        return {};
    }
    return std::string(sensorId.substr(idPrefix.size()));
}

std::string SerialPortChoice::detailOf(const SerialPortDescription& port) {
    std::string detail;
    for (const std::string* part : {&port.manufacturer, &port.serialNumber, &port.portName}) {
        // With no description the port name already serves as the sensor's name in sensorFor(), so
        // it is not repeated here.
        if (part->empty() || (part == &port.portName && port.description.empty())) {
            continue;
        }
        if (!detail.empty()) {
            detail += " · ";
        }
        detail += *part;
    }
    return detail;
}

int SerialPortChoice::supportedBaudRate(int baudRate) {
    // On a tie the first, lower rate wins: 14400 is 4800 from both 9600 and 19200 and gives 9600.
    return *std::ranges::min_element(baudRates, [baudRate](int a, int b) {
        return std::abs(a - baudRate) < std::abs(b - baudRate);
    });
}

bool SerialPortChoice::naturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t startA = i;
            const std::size_t startB = j;
            while (i < a.size() && isDigit(a[i])) {
                ++i;
            }
            while (j < b.size() && isDigit(b[j])) {
                ++j;
            }
            std::string_view numberA = a.substr(startA, i - startA);
            std::string_view numberB = b.substr(startB, j - startB);
            // For a run of zeros only, find_first_not_of() returns npos; the min() turns that into
            // the whole length and leaves an empty number.
            numberA.remove_prefix(std::min(numberA.find_first_not_of('0'), numberA.size()));
            numberB.remove_prefix(std::min(numberB.find_first_not_of('0'), numberB.size()));
            // Without leading zeros the longer number is the larger, so no conversion is needed
            // that a long run could overflow: "2" comes before "10".
            if (numberA.size() != numberB.size()) {
                return numberA.size() < numberB.size();
            }
            if (numberA != numberB) {
                return numberA < numberB;
            }
            continue;
        }
        if (a[i] != b[j]) {
            return a[i] < b[j];
        }
        ++i;
        ++j;
    }
    // One name is used up, so the one with less left comes first; "COM1" and "COM01" both end here
    // with nothing left and count as equal.
    return a.size() - i < b.size() - j;
}

}  // namespace quorvel
