#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

#include "ui/features/class_view/class_view_guard.h"
#include "ui/features/class_view/logic/class_view_feed.h"

class QWebSocket;

namespace quorvel {

class ClassViewHttp;

// The class view's server side, living on the server's own thread: the guard, the HTTP library
// and the live feeds. Every 100 ms each viewer that keeps up is brought up to date
// (ClassViewFeed), so that no viewer gets more than ten updates a second; a viewer whose
// unsent bytes pile up is skipped, and one that stays behind or stops answering pings is
// dropped.
class ClassViewHost final : public QObject {
    Q_OBJECT

public:
    struct Limits {
        ClassViewGuard::Limits guard;
        std::chrono::milliseconds tick{100};
        // Unsent bytes beyond which a viewer is skipped.
        qint64 maxBacklog = 256 * 1024;
        // Behind, or silent to pings, for this long: dropped.
        std::chrono::milliseconds stallTime{15000};
        std::chrono::milliseconds pingInterval{5000};
    };

    explicit ClassViewHost(Limits limits, QObject* parent = nullptr);
    ~ClassViewHost() override;

    // Listens on `address` (port 0: any free one) behind `token`; returns the port, or 0 with
    // the reason in `error`.
    quint16 start(const QHostAddress& address, quint16 port, const QByteArray& token,
                  QString& error);
    // Closes the listening socket and every connection.
    void stop();
    void apply(ClassViewUpdate update);

    [[nodiscard]] int viewerCount() const noexcept { return static_cast<int>(viewers_.size()); }

Q_SIGNALS:
    void viewerCountChanged(int count);

private:
    struct Viewer {
        std::unique_ptr<QWebSocket> socket;
        ClassViewCursor cursor;
        std::chrono::steady_clock::time_point lastHeard;
        std::chrono::steady_clock::time_point behindSince;
        bool behind = false;
    };

    void takeViewers();
    void serve();
    void ping();
    void drop(QWebSocket* socket);

    Limits limits_;
    ClassViewFeed feed_;
    ClassViewHttp* http_ = nullptr;
    std::vector<Viewer> viewers_;
    QTimer tick_;
    QTimer ping_;
};

}  // namespace quorvel
