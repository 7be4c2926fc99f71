#pragma once

#include <memory>

#include "app/app_ports.h"
#include "data/export/inline_file_writer.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/fake_system_appearance.h"
#include "tests/support/fake_wired_transport.h"

namespace quorvel {

// The application's ports as fakes, on the loop and messenger of the test: no folder of the
// user's is written, files are written within the call unless the test hands a writer of its
// own, no Bluetooth adapter or serial port is touched, and the system's appearance is light. Rows
// are kept in memory only unless the test hands a lesson store.
struct FakeAppPorts {
    explicit FakeAppPorts(EventLoop& loop) : bluetooth(loop), wired(loop) {}

    [[nodiscard]] AppPorts on(EventLoop& loop, ChannelMessenger& messenger,
                              std::shared_ptr<PreferencesStore> preferences = nullptr,
                              bool animate = false, FileWriter* writer = nullptr,
                              LessonStore* lessons = nullptr) {
        return {.loop = loop,
                .messenger = messenger,
                .paths = paths,
                .files = writer != nullptr ? *writer : files,
                .bluetooth = bluetooth,
                .appearance = appearance,
                .preferences = std::move(preferences),
                .animate = animate,
                .wired = &wired,
                .lessons = lessons};
    }

    FakePathService paths;
    InlineFileWriter files;
    FakeBluetoothTransport bluetooth;
    FakeSystemAppearance appearance;
    // Lists no port unless the test adds some.
    FakeWiredTransport wired;
};

}  // namespace quorvel
