#pragma once

#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <QUrl>

#include "ui/features/class_view/class_view_host.h"

namespace quorvel {

// The class view's server as the app's thread sees it: a thread of its own runs the
// ClassViewHost, so that a burst of viewers, bad requests or slow readers never holds up a
// frame or a recorded row. Starting and stopping wait for the server's thread; publishing does
// not.
class ClassViewServer final : public QObject {
    Q_OBJECT

public:
    explicit ClassViewServer(ClassViewHost::Limits limits = {}, QObject* parent = nullptr);
    ~ClassViewServer() override;
    ClassViewServer(const ClassViewServer&) = delete;
    ClassViewServer& operator=(const ClassViewServer&) = delete;

    // Serves on `address` behind a fresh token; returns false with the reason in `error`.
    bool start(const QHostAddress& address, quint16 port, QString& error);
    // Closes every connection.
    void stop();

    [[nodiscard]] bool isServing() const noexcept { return !address_.isEmpty(); }
    // "http://<address>:<port>/<token>/" while serving, else empty.
    [[nodiscard]] const QUrl& address() const noexcept { return address_; }
    [[nodiscard]] int viewerCount() const noexcept { return viewers_; }

    void publish(ClassViewUpdate update);

Q_SIGNALS:
    // Started, stopped, or the number of viewers changed.
    void changed();

private:
    QThread thread_;
    ClassViewHost* host_;
    QUrl address_;
    int viewers_ = 0;
};

}  // namespace quorvel
