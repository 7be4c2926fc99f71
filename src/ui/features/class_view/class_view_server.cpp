/*
 * Runs the host on a thread of its own and mirrors its address and viewer count for the caller's
 * thread. Once that thread runs, calls to the host are queued to it, and its counts come back as
 * queued signals.
 */
#include "ui/features/class_view/class_view_server.h"

#include "ui/features/class_view/class_view_token.h"

namespace quorvel {

ClassViewServer::ClassViewServer(ClassViewHost::Limits limits, QObject* parent)
    : QObject(parent), host_(new ClassViewHost(limits)) {
    thread_.setObjectName(QStringLiteral("class view"));
    // The host was made without a parent, since Qt does not move an object that has one to another
    // thread.
    host_->moveToThread(&thread_);
    connect(host_, &ClassViewHost::viewerCountChanged, this, [this](int count) {
        // A count from before the last stop arrives late: only a serving server has viewers.
        viewers_ = isServing() ? count : 0;
        Q_EMIT changed();
    });
}

ClassViewServer::~ClassViewServer() {
    // Without a running thread a blocking call would wait forever, so the host is deleted
    // directly.
    if (!thread_.isRunning()) {
        delete host_;
        return;
    }
    // Deleted on its own thread, where its timers and sockets have to be stopped.
    ClassViewHost* host = host_;
    QMetaObject::invokeMethod(
        host, [host] { delete host; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

bool ClassViewServer::start(const QHostAddress& address, quint16 port, QString& error) {
    stop();
    // Started at the first use: most runs never share.
    if (!thread_.isRunning()) {
        thread_.start();
    }
    const QByteArray token = newClassViewToken();
    quint16 bound = 0;
    QString reason;
    // The lambda writes to locals by reference, which holds only because this call waits for it.
    QMetaObject::invokeMethod(
        host_, [&] { bound = host_->start(address, port, token, reason); },
        Qt::BlockingQueuedConnection);
    if (bound == 0) {
        error = reason;
        return false;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address.toString());
    // The port actually bound, which differs from the argument when that was 0.
    url.setPort(bound);
    url.setPath('/' + QString::fromLatin1(token) + '/');
    address_ = url;
    viewers_ = 0;
    Q_EMIT changed();
    return true;
}

void ClassViewServer::stop() {
    if (!isServing()) {
        return;
    }
    QMetaObject::invokeMethod(
        host_, [this] { host_->stop(); }, Qt::BlockingQueuedConnection);
    // isServing() reads this address, so counts still on their way now arrive as 0.
    address_.clear();
    viewers_ = 0;
    Q_EMIT changed();
}

void ClassViewServer::publish(ClassViewUpdate update) {
    QMetaObject::invokeMethod(host_, [host = host_, update = std::move(update)]() mutable {
        host->apply(std::move(update));
    });
}

}  // namespace quorvel
