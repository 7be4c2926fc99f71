#include "runner/single_instance.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

#include "runner/runner_log.h"

namespace quorvel {

namespace {

const QByteArray activateRequest = QByteArrayLiteral("activate\n");
const QByteArray activatedReply = QByteArrayLiteral("activated\n");
constexpr qint64 minimumReplyWait = 1000;

}  // namespace

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent),
      lock_(QDir(directory).filePath(QStringLiteral("quorvel.lock"))),
      serverName_(QDir(directory).filePath(QStringLiteral("quorvel.socket"))) {
    // Only a lock whose process is gone is stale, however long the program has been running.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

QString SingleInstance::userDirectory() {
#ifdef Q_OS_WIN
    // Per user; the socket becomes a named pipe.
    return QDir::tempPath();
#else
    // Per user and private (0700): $XDG_RUNTIME_DIR or Qt's own fallback.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

SingleInstance::Role SingleInstance::claim(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    while (true) {
        if (lock_.tryLock(0)) {
            qCDebug(runnerLog) << "single instance: first copy";
            return Role::first;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            qCWarning(runnerLog) << "single instance: the lock" << lock_.error()
                                 << "cannot be used; running unguarded";
            return Role::unguarded;
        }
        switch (askRunningCopy(deadline)) {
            case Request::answered:
                qCDebug(runnerLog) << "single instance: the running copy shows its window";
                return Role::handedOver;
            case Request::queued:
                qCDebug(runnerLog) << "single instance: the running copy is busy; it shows its "
                                      "window once it reads the request";
                return Role::handedOver;
            case Request::undelivered:
                break;
        }
        if (deadline.hasExpired()) {
            qCWarning(runnerLog) << "single instance: the running copy cannot be reached yet; it "
                                    "shows its own window once it gets going";
            return Role::alreadyRunning;
        }
        // The running copy is not listening yet, or is ending: it may have let go of the lock.
        QThread::msleep(100);
    }
}

bool SingleInstance::listen() {
    // The lock is ours, so a socket left at this name belongs to a copy that is gone.
    QLocalServer::removeServer(serverName_);
    if (!server_.listen(serverName_)) {
        qCWarning(runnerLog) << "single instance: cannot listen:" << server_.errorString();
        return false;
    }
    qCDebug(runnerLog) << "single instance: listening for later copies";
    return true;
}

SingleInstance::Request SingleInstance::askRunningCopy(const QDeadlineTimer& deadline) const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(500)) {
        return Request::undelivered;
    }
    socket.write(activateRequest);
    if (!socket.waitForBytesWritten(1000)) {
        return Request::undelivered;
    }
    while (!socket.canReadLine()) {
        // A running copy that is merely slow still gets a moment, also after the deadline.
        const auto wait = std::max<qint64>(deadline.remainingTime(), minimumReplyWait);
        if (!socket.waitForReadyRead(static_cast<int>(wait))) {
            // Still connected: the request stays in the running copy's socket until it reads it.
            return socket.state() == QLocalSocket::ConnectedState ? Request::queued
                                                                  : Request::undelivered;
        }
    }
    return socket.readLine() == activatedReply ? Request::answered : Request::undelivered;
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(*socket); });
        // A copy that asked while this one was busy may have written already, or even ended.
        if (socket->bytesAvailable() > 0) {
            serve(*socket);
        }
    }
}

void SingleInstance::serve(QLocalSocket& socket) {
    if (!socket.canReadLine()) {
        // Nothing of ours sends more than one short line.
        if (socket.bytesAvailable() > activateRequest.size()) {
            socket.abort();
        }
        return;
    }
    if (socket.readLine() == activateRequest) {
        qCDebug(runnerLog) << "single instance: another copy asks for the window";
        Q_EMIT activationRequested();
        socket.write(activatedReply);
    }
    socket.disconnectFromServer();
}

}  // namespace quorvel
