#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

#include "base/task.h"
#include "domain/models/channel_kind.h"

namespace quorvel {

class LiveLabel;
class SensorRepository;
class VirtualTypeRow;

// Adds simulated voltmeters and ammeters, one per press, without closing. Both rows are disabled
// while either adds and at the limit of sensors; a failure stays on the error line until the
// next add starts.
class VirtualSensorSheet final : public QWidget {
public:
    static constexpr int maxWidth = 420;

    static VirtualSensorSheet& open(QWidget& from);

    [[nodiscard]] VirtualTypeRow& row(ChannelKind kind) const;

private:
    explicit VirtualSensorSheet(QWidget* parent);

    void rebuild();
    void add(ChannelKind kind);

    static Task<void> addSensor(QPointer<VirtualSensorSheet> sheet, SensorRepository& repository,
                                ChannelKind kind);

    SensorRepository& repository_;
    std::optional<ChannelKind> busyKind_;
    std::optional<std::string> error_;
    bool open_ = true;

    LiveLabel* counter_;
    VirtualTypeRow* voltmeter_;
    VirtualTypeRow* ammeter_;
    LiveLabel* limitNotice_;
    LiveLabel* errorLine_;
};

}  // namespace quorvel
