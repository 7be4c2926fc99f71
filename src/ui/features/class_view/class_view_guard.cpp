#include "ui/features/class_view/class_view_guard.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <string_view>
#include <utility>

namespace quorvel {

namespace {

// The same answer for every refusal, so that nothing tells a wrong token from a wrong path.
constexpr std::string_view notFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Where a page file's connection stands: its head is being handed over, or it has been (and any
// further byte ends the connection).
constexpr const char* stageProperty = "quorvelClassViewStage";
constexpr int handingOver = 1;
constexpr int handedOver = 2;

}  // namespace

ClassViewGuard::ClassViewGuard(QByteArray token, Limits limits, std::function<int()> viewers,
                               QObject* parent)
    : QTcpServer(parent), token_(std::move(token)), limits_(limits), viewers_(std::move(viewers)) {
    // Accepted connections are taken at once; the backlog beyond is the system's.
    setMaxPendingConnections(limits_.maxPending + limits_.maxViewers);
}

void ClassViewGuard::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (pending_ >= limits_.maxPending) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    track(*socket);
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
    deadline->start(limits_.headTime);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { judge(*socket); });
}

void ClassViewGuard::track(QTcpSocket& socket) {
    ++pending_;
    connect(&socket, &QObject::destroyed, this, [this] { --pending_; });
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
}

void ClassViewGuard::judge(QTcpSocket& socket) {
    const int stage = socket.property(stageProperty).toInt();
    if (stage == handingOver) {
        return;
    }
    if (stage == handedOver) {
        // A second request or a body on a connection that carries one.
        socket.abort();
        return;
    }
    const QByteArray bytes = socket.peek(static_cast<qint64>(classViewMaxHeadBytes) + 1);
    const ClassViewRequestCheck check = checkClassViewRequest(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        std::string_view(token_.constData(), static_cast<std::size_t>(token_.size())));
    switch (check.outcome) {
        case ClassViewRequestCheck::Outcome::incomplete:
            return;
        case ClassViewRequestCheck::Outcome::refused:
            refuse(socket);
            return;
        case ClassViewRequestCheck::Outcome::accepted:
            if (check.resource == ClassViewResource::live && viewers_() >= limits_.maxViewers) {
                refuse(socket);
            } else {
                handOver(socket, check.resource);
            }
            return;
    }
}

void ClassViewGuard::refuse(QTcpSocket& socket) {
    disconnect(&socket, &QTcpSocket::readyRead, this, nullptr);
    socket.readAll();
    socket.write(notFound.data(), static_cast<qint64>(notFound.size()));
    socket.disconnectFromHost();
    // A peer that does not take even this is not waited for.
    QTimer::singleShot(limits_.headTime, &socket, &QTcpSocket::abort);
}

void ClassViewGuard::handOver(QTcpSocket& socket, ClassViewResource resource) {
    for (QTimer* timer : socket.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        timer->stop();
    }
    if (resource == ClassViewResource::live) {
        // The feed counts as a viewer from here on, however its hand-shake ends.
        disconnect(&socket, &QTcpSocket::readyRead, this, nullptr);
        disconnect(&socket, &QObject::destroyed, this, nullptr);
        --pending_;
    } else {
        socket.setProperty(stageProperty, handingOver);
        connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket] {
            if (socket.bytesToWrite() == 0) {
                socket.disconnectFromHost();
            }
        });
        QTimer::singleShot(limits_.fileTime, &socket, &QTcpSocket::abort);
    }
    QPointer<QTcpSocket> guarded(&socket);
    addPendingConnection(&socket);
    Q_EMIT newConnection();
    // The library reads on its next readyRead; the head is already waiting.
    if (guarded && guarded->bytesAvailable() > 0) {
        Q_EMIT guarded->readyRead();
    }
    if (guarded && resource != ClassViewResource::live) {
        guarded->setProperty(stageProperty, handedOver);
    }
}

}  // namespace quorvel
