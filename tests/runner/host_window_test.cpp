#include "runner/host_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <memory>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "data/sensor_controller.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "host/channel_exception.h"
#include "host/method_channel.h"
#include "host/window_channel.h"
#include "l10n/app_texts.h"
#include "runner/window_placement.h"
#include "tests/support/fake_app_ports.h"
#include "tests/support/settle.h"
#include "ui/controls/live_button.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/sensor_rail.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/modal/confirm_dialog.h"

namespace quorvel {
namespace {

// Where closing the window leaves a lesson with a sensor: hidden with the tray icon added, or,
// when the desktop has no tray (the offscreen platform has none; an X display with a tray host
// has one), still shown with the question whether to end the program.
void expectInBackground(const QuorvelApp& root, const TrayIcon& tray, ManualEventLoop& loop) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        // The window stays until the tray host has taken the icon.
        EXPECT_TRUE(QTest::qWaitFor([&tray] { return tray.isAdded(); }));
        EXPECT_FALSE(root.isVisible());
        EXPECT_TRUE(tray.isAdded());
    } else {
        settle(loop);
        EXPECT_TRUE(root.isVisible());
        EXPECT_FALSE(root.isMinimized());
        EXPECT_NE(root.exitQuestion(), nullptr);
        EXPECT_FALSE(tray.isAdded());
    }
}

QAction* menuAction(TrayIcon& tray, const QString& text) {
    for (QAction* action : tray.menu().actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

class HostWindowTest : public ::testing::Test {
protected:
    HostWindowTest() {
        window->setWindowTitle(QStringLiteral("Quorvel"));
        EXPECT_TRUE(host->create());
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Fails with the kind of failure, or succeeds with the reply's value.
    ChannelException::Kind callFails(const std::string& method) {
        MethodChannel channel(messenger, std::string(windowChannelName));
        Task<ChannelValue> reply = channel.invokeMethod(method);
        loop.runUntilIdle();
        try {
            reply.result();
        } catch (const ChannelException& error) {
            return error.kind();
        }
        ADD_FAILURE() << method << " succeeded";
        return ChannelException::Kind::error;
    }

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::unique_ptr<HostWindow> host = std::make_unique<HostWindow>(*window, messenger);
};

TEST_F(HostWindowTest, OpensAt1280By720CentredOnTheWorkAreaWithTheAppIcon) {
    EXPECT_EQ(window->size(), QSize(1280, 720));
    const QRect workArea = window->screen()->availableGeometry();
    // The frame is added after the window was placed: its margins are the tolerance.
    const QPoint offset =
        window->frameGeometry().topLeft() - centredTopLeft(workArea, QSize(1280, 720));
    EXPECT_LE(offset.manhattanLength(), 4);

    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->windowOpacity() == 1.0; }))
        << "the window stays transparent after its first frame";
}

TEST_F(HostWindowTest, ClosingHidesTheWindowToTheTrayAgainAndAgain) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "needs a tray host";
    }
    QSignalSpy exitRequests(host.get(), &HostWindow::exitRequested);
    for (int close = 0; close < 2; ++close) {
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(QTest::qWaitFor([this] { return host->tray().isAdded(); }));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }));
        host->restore();
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(exitRequests.count(), 0);
    // The channel still serves the window.
    MethodChannel channel(messenger, std::string(windowChannelName));
    Task<ChannelValue> reply = channel.invokeMethod("toggleFullscreen");
    loop.runUntilIdle();
    EXPECT_EQ(reply.result(), ChannelValue(true));
}

// Without a tray nothing would bring a hidden window back, and a minimised one hides the way out.
// A window whose content does not answer has nothing to lose.
TEST_F(HostWindowTest, WithoutATrayClosingEndsTheProgram) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "needs a desktop without a tray";
    }
    QSignalSpy exitRequests(host.get(), &HostWindow::exitRequested);

    EXPECT_FALSE(window->close());
    loop.runUntilIdle();

    EXPECT_EQ(exitRequests.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(host->tray().isAdded());
}

TEST_F(HostWindowTest, TheTrayMenuShowsTheWindowOrEndsTheProgram) {
    ASSERT_EQ(host->tray().menu().actions().size(), 3);
    EXPECT_TRUE(host->tray().menu().actions().at(1)->isSeparator());
    QAction* show = menuAction(host->tray(), QStringLiteral("显示主界面"));
    QAction* exit = menuAction(host->tray(), QStringLiteral("退出"));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(exit, nullptr);

    window->hide();
    show->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());

    QSignalSpy exitRequests(host.get(), &HostWindow::exitRequested);
    exit->trigger();
    EXPECT_EQ(exitRequests.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(host->tray().isAdded());
    EXPECT_EQ(callFails("toggleFullscreen"), ChannelException::Kind::noHandler);
}

TEST_F(HostWindowTest, TheChannelGoesWithTheWindow) {
    window.reset();

    EXPECT_EQ(host->channelHandler(), nullptr);
    EXPECT_EQ(callFails("toggleFullscreen"), ChannelException::Kind::noHandler);
}

// The whole application behind the window, its sensors on a virtual clock so that a loaded machine
// cannot make them time out.
class HostedApplicationTest : public ::testing::Test {
protected:
    HostedApplicationTest() {
        EXPECT_TRUE(host.create());
        host.show();
    }

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    FakeAppPorts ports{loop};
    AppModelContainer application{ports.on(loop, messenger)};
    HostWindow host{application.root(), messenger};
};

// A simulated sensor keeps streaming and snapshots keep being recorded while the window is
// closed.
TEST_F(HostedApplicationTest, SensorsAndTheRecorderKeepRunningWhileTheWindowIsClosed) {
    auto& repository = readModel<SensorRepository>(application.root());
    auto& recorder = readModel<DataRecorder>(application.root());

    Task<std::shared_ptr<SensorController>> added = repository.addDemoSensor(ChannelKind::voltage);
    loop.advance(std::chrono::seconds(1));
    ASSERT_TRUE(added.isDone());
    const std::shared_ptr<SensorController> sensor = added.result();
    ASSERT_TRUE(sensor->lastUpdated().has_value())
        << "no first reading; error " << sensor->lastError().value_or("none");

    QSignalSpy exitRequests(&host, &HostWindow::exitRequested);
    application.root().close();
    expectInBackground(application.root(), host.tray(), loop);

    const auto before = *sensor->lastUpdated();
    loop.advance(std::chrono::seconds(1));
    EXPECT_GT(*sensor->lastUpdated(), before) << "no reading arrived while the window was closed";
    EXPECT_TRUE(repository.recordSnapshot());
    EXPECT_EQ(recorder.records().size(), 1U);
    EXPECT_EQ(exitRequests.count(), 0);

    // Without a tray, saying yes to the question ends the program.
    if (ConfirmDialog* question = application.root().exitQuestion()) {
        QTest::mouseClick(&question->confirmButton(), Qt::LeftButton);
        settle(loop);
        EXPECT_EQ(exitRequests.count(), 1);
        EXPECT_FALSE(application.root().isVisible());
    }
}

// Qt's balloon on an X11 tray, shown with `text`.
bool trayMessageShows(const QString& text) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() ||
            qstrcmp(widget->metaObject()->className(), "QBalloonTip") != 0) {
            continue;
        }
        for (const QLabel* label : widget->findChildren<QLabel*>()) {
            if (label->text() == text) {
                return true;
            }
        }
    }
    return false;
}

// A timed recording that ends while the window is in the tray says so in the tray: its message
// in the window would go unseen.
TEST_F(HostedApplicationTest, ATimedRecordingThatEndsInTheTrayIsToldThere) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "needs a tray host";
    }
    auto& repository = readModel<SensorRepository>(application.root());
    Task<std::shared_ptr<SensorController>> added = repository.addDemoSensor(ChannelKind::voltage);
    loop.advance(std::chrono::seconds(1));
    ASSERT_TRUE(added.isDone());
    application.root().close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return host.tray().isAdded(); }));

    readModel<TimedRecorder>(application.root()).start(std::chrono::milliseconds(500), 3);
    loop.advance(std::chrono::seconds(2));

    const QString finished = QString::fromStdString(chineseTexts.timedRecordingFinished(3));
    EXPECT_TRUE(QTest::qWaitFor([&finished] { return trayMessageShows(finished); }));
    EXPECT_FALSE(application.root().isVisible());
}

// The desktop's own fullscreen key switches the window without the rail's button: the button and
// the cards' layout follow all the same.
TEST_F(HostedApplicationTest, TheRailFollowsFullscreenSwitchedByTheDesktop) {
    const RailButton& button = application.root().dashboard().rail().fullscreenButton();
    const auto& fullscreen = readModel<FullscreenController>(application.root());

    application.root().setWindowState(Qt::WindowFullScreen);
    loop.runUntilIdle();
    EXPECT_TRUE(fullscreen.isFullscreen());
    EXPECT_EQ(fullscreen.revision(), 1);
    EXPECT_EQ(button.toolTip(), "退出全屏");

    // Its next press leaves fullscreen.
    application.root().dashboard().toggleFullscreen();
    loop.runUntilIdle();
    EXPECT_FALSE(application.root().isFullScreen());
    EXPECT_FALSE(fullscreen.isFullscreen());
    EXPECT_EQ(button.toolTip(), "全屏");
}

}  // namespace
}  // namespace quorvel
