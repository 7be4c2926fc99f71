#pragma once

#include <memory>

#include "base/event_loop.h"
#include "data/export/file_writer.h"
#include "data/export/path_service.h"
#include "data/lessons/lesson_store.h"
#include "data/transport/sensor_transport.h"
#include "data/transport/wired_transport.h"
#include "host/channel_messenger.h"
#include "host/preferences_store.h"
#include "host/system_appearance.h"

namespace quorvel {

// What the application needs from the world around it. The desktop program passes the real
// ones; tests, galleries and benchmarks pass fakes.
struct AppPorts {
    // Runs the sensors and the recorder's clock.
    EventLoop& loop;
    // Carries the window channel to the program that hosts the application.
    ChannelMessenger& messenger;
    // Where exported files go.
    PathService& paths;
    // Writes them: in the program, away from the event loop's thread.
    FileWriter& files;
    // Bluetooth LE sensors: in the program, the transport over the computer's adapter.
    SensorTransport& bluetooth;
    // Decides the theme in its "system" mode.
    const SystemAppearance& appearance;
    // Null when the store could not be opened: the defaults are used, changes stay in memory.
    std::shared_ptr<PreferencesStore> preferences;
    // False when the user asked for less motion.
    bool animate = true;
    // Sensors on a serial cable: in the program, the computer's serial ports; none in most
    // tests.
    WiredTransport* wired = nullptr;
    // Keeps the recorded rows on disk; without it they live in memory only.
    LessonStore* lessons = nullptr;
    // The clock the screens' frames follow; `loop` when null. The application benchmark runs its
    // sensors on a faster clock and keeps the frames on the wall clock.
    EventLoop* frames = nullptr;
};

}  // namespace quorvel
