/*
 * Serves a fixed table of page files under a path that starts with the token, and lets WebSocket
 * upgrades on the live path through. handleRequest() returns false for whatever it does not deal
 * with, and the library then calls missingHandler(), so a wrong method, token or name and a file
 * that does not open all get the same 404.
 */
#include "ui/features/class_view/class_view_http.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <array>
#include <utility>

#include "ui/features/class_view/logic/class_view_request.h"

namespace quorvel {

namespace {

struct PageFile {
    const char* name;
    const char* resource;
    const char* mimeType;
};

// A request's name is only compared with this table, never made into a file path, so nothing
// outside it can be read.
constexpr std::array<PageFile, 3> pageFiles{{
    {"", ":/class_view/index.html", "text/html; charset=utf-8"},
    {"app.js", ":/class_view/app.js", "text/javascript; charset=utf-8"},
    {"style.css", ":/class_view/style.css", "text/css; charset=utf-8"},
}};

// Inline scripts and styles are blocked too, so the page's code has to stay in its own files.
constexpr const char* contentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; "
    "img-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

}  // namespace

ClassViewHttp::ClassViewHttp(QByteArray token, QObject* parent)
    : QAbstractHttpServer(parent), token_(std::move(token)) {}

bool ClassViewHttp::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QByteArray prefix = '/' + token_ + '/';
    // Compared in encoded form, so a "%2F" in the request is not taken for a slash.
    const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
    const auto view = [](const QByteArray& bytes) {
        return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    // The slash after the token belongs to the comparison. With the token "abc", "/abc/app.js"
    // passes and leaves "app.js", while "/abcd/app.js" fails.
    if (request.method() != QHttpServerRequest::Method::Get ||
        !tokensEqual(view(path.left(prefix.size())), view(prefix))) {
        return false;
    }
    const QByteArray name = path.mid(prefix.size());
    // Handled by answering nothing: the library then hands the connection to its WebSocket
    // server.
    if (name == "live") {
        return request.value(QByteArrayLiteral("upgrade"))
                   .compare("websocket", Qt::CaseInsensitive) == 0;
    }
    for (const PageFile& file : pageFiles) {
        if (name != file.name) {
            continue;
        }
        QFile content(QString::fromLatin1(file.resource));
        if (!content.open(QIODevice::ReadOnly)) {
            return false;
        }
        // The page's address contains the token: no-referrer keeps it out of the Referer header of
        // requests the page makes. "Connection: close" agrees with the guard, which closes the
        // socket once the file is written.
        makeResponder(request, socket)
            .write(content.readAll(), {{"Content-Type", file.mimeType},
                                       {"Content-Security-Policy", contentSecurityPolicy},
                                       {"X-Content-Type-Options", "nosniff"},
                                       {"Referrer-Policy", "no-referrer"},
                                       {"Cache-Control", "no-store"},
                                       {"Connection", "close"}});
        return true;
    }
    return false;
}

void ClassViewHttp::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket)
        .write({{"Content-Length", "0"}, {"Connection", "close"}},
               QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace quorvel
