#include <QApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_model_container.h"
#include "data/transport/ble_transport.h"
#include "host/channel_messenger.h"
#include "platform/background_file_writer.h"
#include "platform/background_lesson_work_queue.h"
#include "platform/qsettings_preferences_store.h"
#include "platform/qt_ble_central.h"
#include "platform/qt_event_loop.h"
#include "platform/qt_path_service.h"
#include "platform/qt_serial_ports.h"
#include "platform/qt_system_appearance.h"
#include "runner/app_icon.h"
#include "runner/command_line.h"
#include "runner/host_window.h"
#include "runner/single_instance.h"
#include "storage/sqlite_lesson_database.h"

#ifdef Q_OS_WIN
#include "runner/win32/named_mutex.h"
#include "runner/win32/parent_console.h"
#include "runner/win32/reduced_motion.h"
#endif

namespace {

QtMessageHandler defaultMessageHandler = nullptr;

// Qt ends the process when it cannot reach the display or load a platform plug-in; the program
// then reports that its window cannot be created, with the exit code for that.
void failWithoutWindow(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        defaultMessageHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "quorvel: the window cannot be created: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

QStringList argumentsAfterProgram(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

// Windows has a setting for fewer animations; elsewhere there is no common one to read.
bool systemAllowsAnimation() {
#ifdef Q_OS_WIN
    return quorvel::win32::clientAreaAnimationEnabled();
#else
    return true;
#endif
}

// Device paths to list besides the system's serial ports, such as the pseudo-terminal of a
// simulated sensor: QUORVEL_SERIAL_PORTS, separated as in PATH.
std::vector<std::string> extraSerialPorts() {
    std::vector<std::string> locations;
    const QString listed = qEnvironmentVariable("QUORVEL_SERIAL_PORTS");
    for (const QString& location : listed.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        locations.push_back(location.toStdString());
    }
    return locations;
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    quorvel::win32::attachParentConsole();
#endif
    switch (quorvel::commandLineRequest(argumentsAfterProgram(argc, argv))) {
        case quorvel::CommandLineRequest::help:
            std::fputs(qPrintable(quorvel::helpText()), stdout);
            return 0;
        case quorvel::CommandLineRequest::version:
            std::fputs(qPrintable(quorvel::versionText()), stdout);
            return 0;
        case quorvel::CommandLineRequest::run:
            break;
    }

#ifdef Q_OS_WIN
    // Held until the process ends, for tools that look for a running Quorvel by this name.
    const quorvel::win32::NamedMutex mutex(L"Local\\PelzarQuorvel.SingleInstance");
#endif

    defaultMessageHandler = qInstallMessageHandler(failWithoutWindow);
    QApplication qtApplication(argc, argv);
    qInstallMessageHandler(defaultMessageHandler);
    // Read before the application's theme replaces the platform's palette.
    const quorvel::QtSystemAppearance appearance;
    QApplication::setOrganizationName(QStringLiteral("Pelzar"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Lets the desktop match the window to its menu entry and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(quorvel::appIcon());
    // A hidden main window is still running: only the tray's "退出" ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    quorvel::SingleInstance instance(quorvel::SingleInstance::userDirectory());
    const quorvel::SingleInstance::Role role = instance.claim();
    if (quorvel::SingleInstance::endsAt(role)) {
        return 0;
    }
    if (role == quorvel::SingleInstance::Role::first) {
        // Before the slow part of the start: a copy started meanwhile hands its request over
        // instead of waiting for a window that does not exist yet.
        instance.listen();
    }

    quorvel::QtEventLoop loop;
    quorvel::ChannelMessenger messenger(loop);

    auto preferences = quorvel::QSettingsPreferencesStore::open();
    if (!preferences) {
        std::fputs("quorvel: the preferences store cannot be read; settings are not saved\n",
                   stderr);
    }

    quorvel::QtPathService paths;
    quorvel::BackgroundFileWriter files(loop);
    // Every recorded row is committed on the store's thread before it counts; the database
    // opens at the first use, and a database that cannot be used leaves the rows in memory.
    quorvel::BackgroundLessonWorkQueue lessonWork(loop);
    const auto lessonFile = paths.lessonDatabase();
    std::optional<quorvel::LessonStore> lessons;
    if (lessonFile) {
        lessons.emplace(std::make_shared<quorvel::SqliteLessonDatabase>(*lessonFile), lessonWork);
    }
    // The computer's Bluetooth LE adapter; the transport listens to it from construction on.
    quorvel::QtBleCentral bleCentral(loop);
    quorvel::BleTransport bluetooth(loop, bleCentral);
    quorvel::QtSerialPorts serialPorts(loop, preferences, extraSerialPorts());
    quorvel::AppModelContainer application({.loop = loop,
                                            .messenger = messenger,
                                            .paths = paths,
                                            .files = files,
                                            .bluetooth = bluetooth,
                                            .appearance = appearance,
                                            .preferences = std::move(preferences),
                                            .animate = systemAllowsAnimation(),
                                            .wired = &serialPorts,
                                            .lessons = lessons ? &*lessons : nullptr});
    quorvel::HostWindow host(application.root(), messenger);
    if (!host.create()) {
        std::fputs("quorvel: the window cannot be created\n", stderr);
        return 1;
    }
    QObject::connect(&host, &quorvel::HostWindow::exitRequested, &qtApplication,
                     &QCoreApplication::quit);
    // Requests are read once the event loop runs: one sent while the window was being built
    // brings it to the front then.
    QObject::connect(&instance, &quorvel::SingleInstance::activationRequested, &host,
                     &quorvel::HostWindow::bringToFront);
    host.show();
    return QApplication::exec();
}
