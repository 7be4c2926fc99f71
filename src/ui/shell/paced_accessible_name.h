#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <chrono>

#include "base/event_loop.h"
#include "base/timer.h"

namespace quorvel {

// The accessible name of a widget whose text follows a live value (a sensor card's reading).
// A screen reader speaks every change of a name, so a value that changes ten times a second
// would drown everything else: while only the value changes, the name changes at most once a
// second, to the latest text; it changes at once when anything else in it changes (the sensor's
// name or status, the language) and when the keyboard focus enters the widget or one of its
// controls, so that what is read on arrival is current. The pacing runs on the clock of the
// screens' frames.
class PacedAccessibleName final : public QObject {
public:
    static constexpr EventLoop::Duration interval = std::chrono::seconds(1);

    // `widget` must be inside the application's window tree; this is its child.
    explicit PacedAccessibleName(QWidget& widget);

    // The name to show; `steady` is what it says besides the live value.
    void set(const QString& name, const QString& steady);

private:
    void publish();
    [[nodiscard]] bool within(const QWidget* widget) const;

    QWidget& widget_;
    EventLoop& loop_;
    QString pending_;
    QString steady_;
    Timer timer_;
    EventLoop::Clock::time_point lastChange_{};
    bool changedOnce_ = false;
};

}  // namespace quorvel
