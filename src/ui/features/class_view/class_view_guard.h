#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <chrono>
#include <functional>

#include "ui/features/class_view/logic/class_view_request.h"

class QTcpSocket;

namespace quorvel {

// The listening socket, in front of the HTTP library, which has no limits of its own. It reads
// each connection's one request head itself, within a size, a line count and a time; a head
// that does not ask for one of the page's files behind the token gets a bare 404 and the
// connection is closed. Only an accepted connection is handed on, through nextPendingConnection().
// A connection carries one request: the page's files are closed once written, and bytes sent
// after the head end the connection.
class ClassViewGuard final : public QTcpServer {
    Q_OBJECT

public:
    struct Limits {
        // Connections still sending their head or receiving a file: enough for a whole class
        // opening the page in the same second, each head at most 8 KiB for 5 s.
        int maxPending = 100;
        int maxViewers = 100;
        std::chrono::milliseconds headTime{5000};
        // From the hand-over to the file's last byte: a slow reader is cut off.
        std::chrono::milliseconds fileTime{10000};
    };

    // `viewers` counts the live feeds open now.
    ClassViewGuard(QByteArray token, Limits limits, std::function<int()> viewers,
                   QObject* parent = nullptr);

    [[nodiscard]] int pendingCount() const noexcept { return pending_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void judge(QTcpSocket& socket);
    void refuse(QTcpSocket& socket);
    void handOver(QTcpSocket& socket, ClassViewResource resource);
    void track(QTcpSocket& socket);

    QByteArray token_;
    Limits limits_;
    std::function<int()> viewers_;
    int pending_ = 0;
};

}  // namespace quorvel
