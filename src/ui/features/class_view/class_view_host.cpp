/*
 * Takes live-feed sockets from the HTTP server and keeps each one current from a shared feed, with
 * a cursor per viewer that marks its place. Updates enter through apply() and go out on the tick,
 * while a second timer pings the viewers and weeds out silent ones. The timers and the socket
 * signals all work on one list of viewers, so a listed socket leaves the list before it is
 * aborted.
 */
#include "ui/features/class_view/class_view_host.h"

#include <QWebSocket>
#include <algorithm>
#include <utility>

#include "ui/features/class_view/class_view_http.h"

namespace quorvel {

namespace {

// A viewer only ever sends pongs and the like: anything bigger ends its feed.
constexpr quint64 maxIncomingBytes = 1024;

}  // namespace

ClassViewHost::ClassViewHost(Limits limits, QObject* parent)
    : QObject(parent), limits_(limits), tick_(this), ping_(this) {
    connect(&tick_, &QTimer::timeout, this, &ClassViewHost::serve);
    connect(&ping_, &QTimer::timeout, this, &ClassViewHost::ping);
}

ClassViewHost::~ClassViewHost() {
    stop();
}

quint16 ClassViewHost::start(const QHostAddress& address, quint16 port, const QByteArray& token,
                             QString& error) {
    stop();
    // A new session starts with a fresh feed, so its viewers get nothing left over from the last
    // one.
    feed_ = {};
    http_ = new ClassViewHttp(token, this);
    auto* guard = new ClassViewGuard(token, limits_.guard, [this] { return viewerCount(); });
    // The guard has no parent until bind() takes it over, so a failed listen has to delete it by
    // hand.
    if (!guard->listen(address, port)) {
        error = guard->errorString();
        delete guard;
        delete http_;
        http_ = nullptr;
        return 0;
    }
    http_->bind(guard);
    connect(http_, &QAbstractHttpServer::newWebSocketConnection, this, &ClassViewHost::takeViewers);
    tick_.start(limits_.tick);
    ping_.start(limits_.pingInterval);
    return guard->serverPort();
}

void ClassViewHost::stop() {
    tick_.stop();
    ping_.stop();
    // Read before the list is emptied, so that a stop without viewers emits no signal.
    const bool hadViewers = !viewers_.empty();
    // Moved out first: closing a socket may report back into this object.
    std::vector<Viewer> closing = std::move(viewers_);
    viewers_.clear();
    for (Viewer& viewer : closing) {
        viewer.socket->disconnect(this);
        viewer.socket->abort();
    }
    closing.clear();
    // Deleting the HTTP server deletes the guard and, with it, every connection it holds.
    delete http_;
    // Null again, so that a second stop(), such as the destructor's, has nothing to delete.
    http_ = nullptr;
    if (hadViewers) {
        Q_EMIT viewerCountChanged(0);
    }
}

void ClassViewHost::apply(ClassViewUpdate update) {
    // Nothing is sent here: connected viewers get the update when serve() next asks the feed to
    // catch them up.
    feed_.apply(std::move(update));
}

void ClassViewHost::takeViewers() {
    bool added = false;
    while (http_ && http_->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = http_->nextPendingWebSocketConnection();
        if (!socket) {
            break;
        }
        // The guard counted viewers before the upgrade, and several hand-shakes can be under way
        // at once. With 99 of 100 places taken it lets two requests through; the second to arrive
        // here is turned away.
        if (static_cast<int>(viewers_.size()) >= limits_.guard.maxViewers) {
            socket->abort();
            continue;
        }
        socket->setMaxAllowedIncomingFrameSize(maxIncomingBytes);
        socket->setMaxAllowedIncomingMessageSize(maxIncomingBytes);
        QWebSocket* raw = socket.get();
        // The raw pointer is only a key for finding the viewer: a pointer to the Viewer itself
        // would dangle once the vector grows or erases.
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { drop(raw); });
        connect(raw, &QWebSocket::pong, this, [this, raw] {
            for (Viewer& viewer : viewers_) {
                if (viewer.socket.get() == raw) {
                    viewer.lastHeard = std::chrono::steady_clock::now();
                }
            }
        });
        // A new viewer counts as just heard, so it has the whole stallTime to answer its first
        // pings.
        Viewer viewer{std::move(socket), {}, std::chrono::steady_clock::now(), {}, false};
        // Brought up to date at once rather than at the next tick.
        for (const std::string& message : feed_.catchUp(viewer.cursor)) {
            viewer.socket->sendTextMessage(
                QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        }
        viewers_.push_back(std::move(viewer));
        added = true;
    }
    if (added) {
        Q_EMIT viewerCountChanged(viewerCount());
    }
}

void ClassViewHost::serve() {
    const auto now = std::chrono::steady_clock::now();
    // Collected first and dropped after the loop, because drop() erases from viewers_ and would
    // invalidate the iteration.
    std::vector<QWebSocket*> stalled;
    for (Viewer& viewer : viewers_) {
        // A skipped viewer's cursor stays where it is, so the feed can catch it up from there once
        // its backlog has drained.
        if (viewer.socket->bytesToWrite() > limits_.maxBacklog) {
            // The time is noted only on the first tick over the limit. By default a viewer still
            // over it more than 15 s later is dropped; a single tick under it starts the count
            // again.
            if (!viewer.behind) {
                viewer.behind = true;
                viewer.behindSince = now;
            } else if (now - viewer.behindSince > limits_.stallTime) {
                stalled.push_back(viewer.socket.get());
            }
            continue;
        }
        viewer.behind = false;
        for (const std::string& message : feed_.catchUp(viewer.cursor)) {
            viewer.socket->sendTextMessage(
                QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        }
    }
    for (QWebSocket* socket : stalled) {
        drop(socket);
    }
}

void ClassViewHost::ping() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<QWebSocket*> silent;
    for (Viewer& viewer : viewers_) {
        // Only a pong renews lastHeard. With the default times, a viewer last heard at 5.1 s is
        // pinged at 10, 15 and 20 s and dropped at 25 s.
        if (now - viewer.lastHeard > limits_.stallTime) {
            silent.push_back(viewer.socket.get());
        } else {
            viewer.socket->ping();
        }
    }
    for (QWebSocket* socket : silent) {
        drop(socket);
    }
}

void ClassViewHost::drop(QWebSocket* socket) {
    const auto found =
        std::find_if(viewers_.begin(), viewers_.end(),
                     [socket](const Viewer& viewer) { return viewer.socket.get() == socket; });
    if (found == viewers_.end()) {
        return;
    }
    // Out of the list and disconnected before abort(), whose signal would otherwise call drop()
    // again for the same socket.
    std::unique_ptr<QWebSocket> leaving = std::move(found->socket);
    viewers_.erase(found);
    leaving->disconnect(this);
    leaving->abort();
    // Not deleted inside its own signal.
    leaving.release()->deleteLater();
    Q_EMIT viewerCountChanged(viewerCount());
}

}  // namespace quorvel
