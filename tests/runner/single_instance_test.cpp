#include "runner/single_instance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using Role = SingleInstance::Role;

class SingleInstanceTest : public ::testing::Test {
protected:
    // A later copy of the program, started now on its own thread as in its own process; the
    // first copy's loop keeps running until it has decided.
    Role claimFromAnotherCopy(std::chrono::milliseconds patience) {
        std::future<Role> later = std::async(std::launch::async, [this, patience] {
            SingleInstance copy(directory.path());
            return copy.claim(patience);
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&later] { return later.wait_for(0s) == std::future_status::ready; }, 10000));
        return later.get();
    }

    QTemporaryDir directory;
};

TEST_F(SingleInstanceTest, ALaterCopyAsksTheFirstForItsWindowAndEnds) {
    SingleInstance first(directory.path());
    ASSERT_EQ(first.claim(), Role::first);
    ASSERT_TRUE(first.listen());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    EXPECT_EQ(claimFromAnotherCopy(5s), Role::handedOver);
    EXPECT_EQ(activations.count(), 1);
    EXPECT_EQ(claimFromAnotherCopy(5s), Role::handedOver);
    EXPECT_EQ(activations.count(), 2);
}

TEST_F(SingleInstanceTest, ALaterCopyWaitsForAFirstThatIsStillStarting) {
    SingleInstance first(directory.path());
    ASSERT_EQ(first.claim(), Role::first);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    // The first copy creates its window a moment after the later one started.
    QTimer::singleShot(400ms, &first, [&first] { first.listen(); });

    EXPECT_EQ(claimFromAnotherCopy(5s), Role::handedOver);
    EXPECT_EQ(activations.count(), 1);
}

TEST_F(SingleInstanceTest, ALaterCopyEndsEvenWhenTheFirstNeverAnswers) {
    SingleInstance first(directory.path());
    ASSERT_EQ(first.claim(), Role::first);

    const Role role = claimFromAnotherCopy(300ms);
    EXPECT_EQ(role, Role::alreadyRunning);
    EXPECT_TRUE(SingleInstance::endsAt(role));
}

#ifdef Q_OS_UNIX
// A first copy that a cold computer holds still for longer than a later copy's patience: the
// later copy leaves its request and ends, and the first reads it once it runs again.
TEST_F(SingleInstanceTest, ALaterCopyHandsItsRequestToAFirstCopyThatIsHeldStill) {
    QProcess first;
    first.start(QStringLiteral(QUORVEL_SINGLE_INSTANCE_HOLDER), {directory.path()});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(first.waitForReadyRead(10000));
    ASSERT_EQ(first.readLine(), "first\n");
    const auto pid = static_cast<pid_t>(first.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    const Role role = claimFromAnotherCopy(300ms);
    ::kill(pid, SIGCONT);

    EXPECT_EQ(role, Role::handedOver);
    EXPECT_TRUE(first.waitForReadyRead(10000)) << "the resumed first copy got no request";
    EXPECT_EQ(first.readLine(), "activated\n");
    first.kill();
    first.waitForFinished();
}
#endif

TEST_F(SingleInstanceTest, TheLockIsFreeAgainWhenTheFirstCopyEnds) {
    {
        SingleInstance first(directory.path());
        ASSERT_EQ(first.claim(), Role::first);
        ASSERT_TRUE(first.listen());
    }
    SingleInstance next(directory.path());
    EXPECT_EQ(next.claim(0ms), Role::first);
    EXPECT_TRUE(next.listen());
}

TEST_F(SingleInstanceTest, ALockAndSocketLeftByACrashedCopyDoNotBlock) {
    // The lock of a process that has ended, and a socket file nobody listens on.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    QFile lock(directory.filePath(QStringLiteral("quorvel.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nquorvel\n\n");
    lock.close();
    QFile socket(directory.filePath(QStringLiteral("quorvel.socket")));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleInstance next(directory.path());
    ASSERT_EQ(next.claim(0ms), Role::first);
    ASSERT_TRUE(next.listen());
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    EXPECT_EQ(claimFromAnotherCopy(5s), Role::handedOver);
    EXPECT_EQ(activations.count(), 1);
}

TEST_F(SingleInstanceTest, OfTwoCopiesStartedTogetherExactlyOneIsFirst) {
    // Both live until both have decided, as two running copies would.
    SingleInstance one(directory.path());
    SingleInstance two(directory.path());
    std::promise<void> start;
    const std::shared_future<void> go = start.get_future().share();
    // Neither listens: the one that is not first waits briefly and ends.
    auto claimTogether = [go](SingleInstance& instance) {
        go.wait();
        return instance.claim(200ms);
    };
    std::future<Role> oneRole = std::async(std::launch::async, claimTogether, std::ref(one));
    std::future<Role> twoRole = std::async(std::launch::async, claimTogether, std::ref(two));
    start.set_value();
    const Role roles[] = {oneRole.get(), twoRole.get()};

    EXPECT_EQ(std::count(std::begin(roles), std::end(roles), Role::first), 1);
    EXPECT_EQ(std::count(std::begin(roles), std::end(roles), Role::alreadyRunning), 1);
}

}  // namespace
}  // namespace quorvel
