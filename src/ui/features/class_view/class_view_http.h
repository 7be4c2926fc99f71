#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>

namespace quorvel {

// Answers the page's three files from the program's resources, each with headers that keep a
// hostile text inert: a Content-Security-Policy that allows only the server's own script and
// style, no MIME sniffing, no referrer. Everything else, the live feed asked for without an
// upgrade included, gets 404. The guard in front has already checked the token and the limits;
// the path is checked here again, so that this class is safe on its own.
class ClassViewHttp final : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit ClassViewHttp(QByteArray token, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QByteArray token_;
};

}  // namespace quorvel
