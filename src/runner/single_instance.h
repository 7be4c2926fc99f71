#pragma once

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>

namespace quorvel {

// Keeps one copy of the program per user. The first copy holds a lock file and answers on a local
// socket from the moment it has the lock; a later copy that finds the lock taken asks the first
// one, through that socket, to bring its window back, and then ends. The lock belongs to a
// process, so a crashed copy leaves nothing that blocks the next start: its lock is taken over and
// its socket replaced. While the lock's holder is alive, however slow it is, a later copy never
// runs beside it.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This copy runs the program and should listen() at once.
        first,
        // Another copy runs and has this copy's request for its window: it answered, or it reads
        // the request as soon as it gets going again. This one ends.
        handedOver,
        // Another copy holds the lock but could not be reached in time: it is alive (a crashed
        // copy's lock would have been taken over) and shows its own window once it gets going.
        // This one ends.
        alreadyRunning,
        // The lock cannot be used at all: this one runs, unguarded.
        unguarded,
    };

    // The lock and socket live in `directory`, which must be private to the user.
    explicit SingleInstance(const QString& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's private runtime folder.
    [[nodiscard]] static QString userDirectory();

    // Whether a copy with `role` ends at once, leaving the program to the copy that runs.
    [[nodiscard]] static bool endsAt(Role role) noexcept {
        return role == Role::handedOver || role == Role::alreadyRunning;
    }

    // Takes the lock, or hands the request for the window to the copy that has it, trying again
    // every 100 ms while that copy cannot be reached, for at most `patience`. Blocks.
    [[nodiscard]] Role claim(std::chrono::milliseconds patience = std::chrono::seconds(5));

    // Answers later copies from now on; only after claim() made this copy the first.
    bool listen();

    [[nodiscard]] QString serverName() const { return serverName_; }

Q_SIGNALS:
    // A later copy asks for the window.
    void activationRequested();

private:
    enum class Request {
        // Nobody listens, or the running copy closed the connection without an answer.
        undelivered,
        // Written to the running copy, which has not answered before the deadline.
        queued,
        answered,
    };

    [[nodiscard]] Request askRunningCopy(const QDeadlineTimer& deadline) const;
    void answer();
    void serve(QLocalSocket& socket);

    QLockFile lock_;
    QString serverName_;
    QLocalServer server_;
};

}  // namespace quorvel
