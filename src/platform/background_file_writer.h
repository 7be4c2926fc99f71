#pragma once

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/completer.h"
#include "base/event_loop.h"
#include "data/export/file_writer.h"
#include "data/export/text_file.h"

namespace quorvel {

// Writes export files on a thread of its own, one after another in the order asked, so that a
// slow or network folder never holds up the event loop. The outcome comes back through the Qt
// event queue of the thread that made the writer, where `loop` resumes the waiting task.
class BackgroundFileWriter final : public FileWriter {
public:
    // Writes one file on the writer's thread: writeTextFile() in the program.
    using Write = std::function<void(const std::filesystem::path&, std::string_view)>;

    explicit BackgroundFileWriter(EventLoop& loop, Write write = writeTextFile);
    // Waits for the writes still going, so that no file is left half written. A write whose
    // outcome has not come back by then fails.
    ~BackgroundFileWriter() override;

    [[nodiscard]] Task<void> write(std::filesystem::path path, std::string content) override;
    [[nodiscard]] Task<void> writeMade(std::filesystem::path path, MakeContent make) override;

    // Blocks until every write asked for so far has ended; their outcomes still come back
    // through the event queue.
    void waitForWrites();

private:
    void finish(std::uint64_t id, const std::exception_ptr& failure);

    EventLoop& loop_;
    Write write_;
    // Receives the outcomes on the thread that made the writer.
    QObject context_;
    std::map<std::uint64_t, Completer<>> pending_;
    std::uint64_t nextId_ = 0;
    // Destroyed first, once its thread has ended.
    QThreadPool pool_;
};

}  // namespace quorvel
