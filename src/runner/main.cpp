#include <QApplication>
#include <cstdio>

#include "platform/channel_messenger.h"
#include "platform/qsettings_preferences_store.h"
#include "platform/qt_event_loop.h"
#include "platform/reduced_motion.h"
#include "ui/core/application.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pelzar"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));

    quorvel::QtEventLoop loop;
    quorvel::ChannelMessenger messenger(loop);

    auto preferences = quorvel::QSettingsPreferencesStore::open();
    if (!preferences) {
        std::fputs("quorvel: the preferences store cannot be read; settings are not saved\n",
                   stderr);
    }

    quorvel::Application application(loop, messenger, std::move(preferences),
                                     !quorvel::systemPrefersReducedMotion());
    application.root().resize(1280, 720);
    application.root().show();
    return QApplication::exec();
}
