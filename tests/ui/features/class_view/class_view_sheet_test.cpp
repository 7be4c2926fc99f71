/*
 * Drives the class view sheet and its service together, with mouse clicks, accessible actions and
 * a WebSocket client on loopback addresses. The fixture hands the service a fixed list of
 * networks, so the tests do not depend on the machine's own, and stops the service afterwards.
 * Sharing is switched through the sheet; the service is then asked what is really bound and
 * served, and the two must agree. Sharing starts switched off and has to be asked for.
 */
#include "ui/features/class_view/class_view_sheet.h"

#include <QTcpSocket>
#include <QWebSocket>

#include "tests/support/accessibility.h"
#include "tests/support/sheet_test_bench.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/class_view/class_view_service.h"
#include "ui/features/class_view/qr_code_view.h"
#include "ui/features/settings/settings_sheet.h"

namespace quorvel {
namespace {

// Upper bound for waits on socket events. QTest::qWaitFor returns as soon as its condition holds,
// so the full time is spent only on a failure.
constexpr int sheetWaitMs = 5000;

class ClassViewSheetTest : public SheetTestBench {
protected:
    ClassViewSheetTest() {
        // The order counts: segment 0 of the network control stands for the IPv4 loopback and
        // segment 1 for the IPv6 one.
        service().setChoices([] {
            return QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost),
                                       QHostAddress(QHostAddress::LocalHostIPv6)};
        });
    }
    // A derived destructor runs before those of its base, so the service is stopped while the
    // bench still exists.
    ~ClassViewSheetTest() override { service().stop(); }

    ClassViewService& service() { return container.classView(); }

    // Takes the user's route: the settings sheet gets a callback that opens the class view, and
    // pressing its button runs that callback. The sheet is then looked up by object name, because
    // the callback passes no reference back.
    ClassViewSheet& openFromSettings() {
        SettingsSheet& settings = SettingsSheet::open(
            window, [] {}, [this] { ClassViewSheet::open(window); });
        EXPECT_NE(settings.classViewButton(), nullptr);
        EXPECT_EQ(accessibleName(*settings.classViewButton()), "课堂共享");
        EXPECT_TRUE(testing::doAccessibleAction(*settings.classViewButton(),
                                                QAccessibleActionInterface::pressAction()));
        // Runs pending events before the layers are counted. One layer means that the class view
        // has replaced the settings sheet and does not lie on top of it.
        QTest::qWait(0);
        EXPECT_EQ(openLayers().size(), 1);
        auto* sheet = window.findChild<ClassViewSheet*>("classViewSheet");
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }
};

TEST_F(ClassViewSheetTest, SharingShowsTheAddressItsCodeAndTheViewersUntilSwitchedOff) {
    ClassViewSheet& sheet = openFromSettings();
    EXPECT_FALSE(service().server().isServing());
    // isVisibleTo leaves out whether the sheet's own ancestors are shown, so it tests the sheet's
    // choice alone.
    EXPECT_FALSE(sheet.addressLabel().isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.qrCode().isVisibleTo(&sheet));
    EXPECT_EQ(accessibleName(sheet.shareButton()), "向全班共享");

    ASSERT_NE(sheet.networkControl(), nullptr);
    QTest::mouseClick(&sheet.networkControl()->segment(0), Qt::LeftButton);
    EXPECT_TRUE(testing::doAccessibleAction(sheet.shareButton(),
                                            QAccessibleActionInterface::pressAction()));
    ASSERT_TRUE(service().server().isServing());
    EXPECT_EQ(service().boundAddress(), QHostAddress(QHostAddress::LocalHost));
    const QUrl address = service().server().address();
    // The label breaks the address with newlines, which are taken out before the comparison.
    EXPECT_EQ(sheet.addressLabel().text().remove(u'\n'), address.toString());
    EXPECT_TRUE(address.toString().startsWith("http://127.0.0.1:"));
    EXPECT_TRUE(sheet.addressLabel().isVisibleTo(&sheet));
    // The smallest standard QR code is 21 modules wide, so more than 20 means that a code was
    // really made.
    EXPECT_GT(sheet.qrCode().moduleCount(), 20);
    EXPECT_EQ(accessibleName(sheet.qrCode()), "课堂共享地址的二维码");
    EXPECT_EQ(accessibleName(sheet.shareButton()), "停止共享");
    EXPECT_EQ(sheet.viewersLabel().text(), "已连接 0 位观看者");

    QWebSocket viewer;
    QUrl live = address;
    live.setScheme("ws");
    // The name is simply appended, so the served path must already end in a slash. The token stays
    // in front of it, as the server demands.
    live.setPath(address.path() + "live");
    viewer.open(live);
    // The handshake needs the event loop, so the label is polled instead of read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.viewersLabel().text() == "已连接 1 位观看者"; },
                                sheetWaitMs));
    // The open sheet changes its texts at once, without a wait, and keeps the count of 1.
    locale->setEnglish(true);
    EXPECT_EQ(sheet.viewersLabel().text(), "1 viewer connected");
    EXPECT_EQ(accessibleName(sheet.shareButton()), "Stop sharing");

    // Another network: served there instead, behind a new token.
    QTest::mouseClick(&sheet.networkControl()->segment(1), Qt::LeftButton);
    EXPECT_EQ(service().boundAddress(), QHostAddress(QHostAddress::LocalHostIPv6));
    EXPECT_TRUE(service().server().address().toString().startsWith("http://[::1]:"));
    // The change of network ends the old connection. The client learns of it through the event
    // loop, hence the wait before the count is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.state() == QAbstractSocket::UnconnectedState; },
                                sheetWaitMs));
    EXPECT_EQ(sheet.viewersLabel().text(), "0 viewers connected");

    EXPECT_TRUE(testing::doAccessibleAction(sheet.shareButton(),
                                            QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(service().server().isServing());
    EXPECT_FALSE(sheet.qrCode().isVisibleTo(&sheet));
    EXPECT_EQ(accessibleName(sheet.shareButton()), "Share with the class");
}

TEST_F(ClassViewSheetTest, WithoutANetworkNothingCanBeShared) {
    // The empty list replaces the fixture's two addresses before the sheet is opened; without a
    // choice the sheet has no network control at all.
    service().setChoices([] { return QList<QHostAddress>{}; });
    ClassViewSheet& sheet = ClassViewSheet::open(window);
    EXPECT_EQ(sheet.networkControl(), nullptr);
    EXPECT_FALSE(sheet.shareButton().isEnabled());
}

TEST_F(ClassViewSheetTest, SharingIsOffAtEveryStartAndNeverOnEveryAddress) {
    EXPECT_FALSE(service().server().isServing());
    EXPECT_TRUE(service().boundAddress().isNull());
    // These wildcard addresses would listen on every interface. start() must return false for them
    // and leave the server off.
    for (const auto any : {QHostAddress::Any, QHostAddress::AnyIPv4, QHostAddress::AnyIPv6}) {
        QString error;
        EXPECT_FALSE(service().start(QHostAddress(any), error));
        EXPECT_FALSE(service().server().isServing());
    }
}

}  // namespace
}  // namespace quorvel
