#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "data/transport/discovered_sensor.h"
#include "data/transport/serial_port_description.h"

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class DeviceRow;
class LiveButton;
class LiveLabel;
class SensorRepository;

// The wired sheet: lists the serial ports the repository offers (read on opening and on
// refresh), each with the rate it opens at (a click takes the next common rate, remembered for
// the port), and connects the one the user picks. A port that does not answer, or cannot be
// opened, leaves its sentence on the error line. Outcomes that arrive after the sheet closed
// change nothing on screen.
class WiredSensorSheet final : public QWidget {
public:
    static constexpr int maxWidth = 520;
    static constexpr int listMaxHeight = 210;
    static constexpr int rowGap = 6;

    static WiredSensorSheet& open(QWidget& from);

    [[nodiscard]] std::vector<DeviceRow*> rows() const { return rows_; }
    // Reads the ports again.
    void refresh();

private:
    explicit WiredSensorSheet(QWidget* parent);

    void rebuild();
    void syncRows();
    void nextBaudRate(std::size_t index);
    void connectPort(const DiscoveredSensor& sensor);

    static Task<void> connectSensor(QPointer<WiredSensorSheet> sheet, SensorRepository& repository,
                                    DiscoveredSensor sensor);

    SensorRepository& repository_;
    std::vector<SerialPortDescription> ports_;
    std::optional<std::string> connectingId_;
    std::optional<std::string> error_;
    bool open_ = true;

    LiveButton* refresh_;
    QScrollArea* list_;
    QVBoxLayout* listLayout_;
    std::vector<DeviceRow*> rows_;
    LiveLabel* nothingFound_;
    LiveLabel* errorLine_;
};

}  // namespace quorvel
