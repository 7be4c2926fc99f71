// Viewers of the class view for the application benchmark: opens a number of live feeds on a
// loopback address, counts for a while the live updates each one gets, and prints the figures
// as "name value unit" lines. Bounded in count and time.
//
//   quorvel_class_view_viewers <http address> <viewers (1-200)> <seconds (1-120)>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Viewer {
    std::unique_ptr<QWebSocket> socket;
    int updates = 0;
    bool counting = false;
};

void report(const char* name, double value, const char* unit) {
    std::printf("%-36s %12.3f %s\n", name, value, unit);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("usage: quorvel_class_view_viewers <address> <viewers> <seconds>\n", stderr);
        return 2;
    }
    QUrl url(QString::fromLocal8Bit(argv[1]));
    const int count = std::atoi(argv[2]);
    const int seconds = std::atoi(argv[3]);
    const QHostAddress host(url.host());
    if (!host.isLoopback() || count < 1 || count > 200 || seconds < 1 || seconds > 120) {
        std::fputs("class_view_viewers: loopback only, 1-200 viewers, 1-120 s\n", stderr);
        return 2;
    }
    url.setScheme(QStringLiteral("ws"));
    url.setPath(url.path() + QStringLiteral("live"));

    std::vector<Viewer> viewers(static_cast<std::size_t>(count));
    int connected = 0;
    for (Viewer& viewer : viewers) {
        viewer.socket = std::make_unique<QWebSocket>();
        QObject::connect(viewer.socket.get(), &QWebSocket::connected,
                         [&connected] { ++connected; });
        QObject::connect(viewer.socket.get(), &QWebSocket::textMessageReceived,
                         [&viewer](const QString& message) {
                             if (viewer.counting && message.startsWith(R"({"type":"live")")) {
                                 ++viewer.updates;
                             }
                         });
        viewer.socket->open(url);
    }
    // Connecting is not measured; a viewer that is not in within 10 s counts as refused.
    QTimer::singleShot(10000, &application, &QCoreApplication::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (connected == count) {
            QCoreApplication::quit();
        }
    });
    poll.start(10);
    QCoreApplication::exec();
    poll.stop();
    report("viewers_connected", connected, "");

    for (Viewer& viewer : viewers) {
        viewer.counting = true;
    }
    const auto start = std::chrono::steady_clock::now();
    QTimer::singleShot(std::chrono::seconds{seconds}, &application, &QCoreApplication::quit);
    QCoreApplication::exec();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<double> rates;
    int stillOpen = 0;
    for (const Viewer& viewer : viewers) {
        if (viewer.socket->state() == QAbstractSocket::ConnectedState) {
            ++stillOpen;
            rates.push_back(viewer.updates / elapsed);
        }
    }
    std::sort(rates.begin(), rates.end());
    report("viewers_open_at_end", stillOpen, "");
    if (!rates.empty()) {
        report("viewer_updates_min", rates.front(), "/s");
        report("viewer_updates_median", rates[rates.size() / 2], "/s");
        report("viewer_updates_max", rates.back(), "/s");
    }
    return 0;
}
