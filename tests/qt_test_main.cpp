#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Widgets need a QApplication; without a display the tests run on the offscreen platform.
int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Keeps the user's own settings and folders out of reach.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
