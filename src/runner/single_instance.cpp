#include "runner/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include "runner/runner_log.h"

namespace quorvel {

namespace {

const QByteArray activateRequest = QByteArrayLiteral("activate\n");
const QByteArray activatedReply = QByteArrayLiteral("activated\n");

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
        if (askRunningCopy()) {
            qCDebug(runnerLog) << "single instance: the running copy shows its window";
            return Role::answered;
        }
        if (deadline.hasExpired()) {
            qCWarning(runnerLog) << "single instance: the running copy does not answer; running "
                                    "unguarded";
            return Role::unguarded;
        }
        // The running copy has not created its window yet.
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
    return true;
}

bool SingleInstance::askRunningCopy() const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(500)) {
        return false;
    }
    socket.write(activateRequest);
    if (!socket.waitForBytesWritten(1000)) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(2000)) {
            return false;
        }
    }
    return socket.readLine() == activatedReply;
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // Nothing of ours sends more than one short line.
                if (socket->bytesAvailable() > activateRequest.size()) {
                    socket->abort();
                }
                return;
            }
            if (socket->readLine() == activateRequest) {
                qCDebug(runnerLog) << "single instance: another copy asks for the window";
                Q_EMIT activationRequested();
                socket->write(activatedReply);
            }
            socket->disconnectFromServer();
        });
    }
}

}  // namespace quorvel
