#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "base/subscription.h"
#include "base/task.h"
#include "data/transport/discovered_sensor.h"

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class DeviceRow;
class LiveButton;
class LiveLabel;
class SensorRepository;

// The Bluetooth sheet: scans for nearby sensors through the repository, lists them and connects
// the one the user picks. A scan starts after the first frame unless the limit of sensors is
// reached; closing the sheet, for whatever reason, stops the scan. Outcomes that arrive after
// the sheet closed change nothing on screen.
class AddSensorSheet final : public QWidget {
public:
    static constexpr int maxWidth = 520;
    static constexpr int listMaxHeight = 210;
    static constexpr int rowGap = 6;

    static AddSensorSheet& open(QWidget& from);

    [[nodiscard]] std::vector<DeviceRow*> rows() const { return rows_; }

private:
    // The error line: which operation failed and the failure's own text, so that the prefix
    // follows the interface language.
    struct Failure {
        bool scanning;
        std::string message;
    };

    explicit AddSensorSheet(QWidget* parent);

    void rebuild();
    void syncRows();
    void startScan();
    void connectReal(const DiscoveredSensor& sensor);
    void onClosed();

    static Task<void> scan(QPointer<AddSensorSheet> sheet, SensorRepository& repository);
    static Task<void> connectSensor(QPointer<AddSensorSheet> sheet, SensorRepository& repository,
                                    DiscoveredSensor sensor);

    SensorRepository& repository_;
    // A scan that fails after it started ends early; its reason goes on the error line.
    Subscription scanFailures_;
    std::optional<std::string> connectingId_;
    std::optional<Failure> error_;
    bool scanBusy_ = false;
    bool open_ = true;

    LiveLabel* status_;
    LiveButton* scanAgain_;
    QWidget* placeholder_;
    QScrollArea* list_;
    QVBoxLayout* listLayout_;
    std::vector<DeviceRow*> rows_;
    LiveLabel* nothingFound_;
    LiveLabel* errorLine_;
};

}  // namespace quorvel
