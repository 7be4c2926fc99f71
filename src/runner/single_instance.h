#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>

namespace quorvel {

// Keeps one copy of the program per user. The first copy holds a lock file, and once its window
// exists it answers on a local socket; a later copy that finds the lock taken asks the first one,
// through that socket, to bring its window back, and then ends. The lock belongs to a process, so
// a crashed copy leaves nothing that blocks the next start: its lock is taken over and its socket
// replaced.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This copy runs the program and should listen() once its window exists.
        first,
        // Another copy runs and was asked to show its window: this one ends.
        answered,
        // No other copy answered in time, or the lock cannot be used: this one runs, unguarded.
        unguarded,
    };

    // The lock and socket live in `directory`, which must be private to the user.
    explicit SingleInstance(const QString& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's private runtime folder.
    [[nodiscard]] static QString userDirectory();

    // Takes the lock, or asks the copy that has it to show its window, trying again every 100 ms
    // while that copy is still starting, for at most `patience`. Blocks.
    [[nodiscard]] Role claim(std::chrono::milliseconds patience = std::chrono::seconds(5));

    // Answers later copies from now on; only after claim() made this copy the first.
    bool listen();

    [[nodiscard]] QString serverName() const { return serverName_; }

Q_SIGNALS:
    // A later copy asks for the window.
    void activationRequested();

private:
    [[nodiscard]] bool askRunningCopy() const;
    void answer();

    QLockFile lock_;
    QString serverName_;
    QLocalServer server_;
};

}  // namespace quorvel
