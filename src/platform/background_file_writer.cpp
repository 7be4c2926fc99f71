#include "platform/background_file_writer.h"

#include <QMetaObject>
#include <utility>

#include "data/export/file_save_exception.h"

namespace quorvel {

BackgroundFileWriter::BackgroundFileWriter(EventLoop& loop, Write write)
    : loop_(loop), write_(std::move(write)) {
    // One thread: two exports in the same second share a name, and the later one must win.
    pool_.setMaxThreadCount(1);
}

BackgroundFileWriter::~BackgroundFileWriter() {
    waitForWrites();
    for (auto& [id, written] : std::exchange(pending_, {})) {
        written.abandon(FileSaveException("程序正在退出，无法确认文件是否已保存", {}));
    }
}

Task<void> BackgroundFileWriter::write(std::filesystem::path path, std::string content) {
    Task<void> writing =
        writeMade(std::move(path), [content = std::move(content)] { return content; });
    co_await writing;
}

Task<void> BackgroundFileWriter::writeMade(std::filesystem::path path, MakeContent make) {
    const std::uint64_t id = nextId_++;
    Completer<> written(loop_);
    pending_.emplace(id, written);
    // The writer's thread touches neither the completer nor the loop: it only hands the outcome
    // back to this thread.
    pool_.start([this, id, path = std::move(path), make = std::move(make)] {
        std::exception_ptr failure;
        try {
            write_(path, make());
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &context_, [this, id, failure] { finish(id, failure); }, Qt::QueuedConnection);
    });
    Task<void> writing = written.task();
    co_await writing;
}

void BackgroundFileWriter::waitForWrites() {
    pool_.waitForDone();
}

void BackgroundFileWriter::finish(std::uint64_t id, const std::exception_ptr& failure) {
    Completer<> written = pending_.extract(id).mapped();
    if (failure) {
        written.completeError(failure);
    } else {
        written.complete();
    }
}

}  // namespace quorvel
