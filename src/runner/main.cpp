#include <QApplication>
#include <cstdio>

#include "host/channel_messenger.h"
#include "platform/qsettings_preferences_store.h"
#include "platform/qt_event_loop.h"
#include "platform/reduced_motion.h"
#include "ui/core/app_model_container.h"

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

    quorvel::AppModelContainer container(loop, messenger, std::move(preferences),
                                         !quorvel::systemPrefersReducedMotion());
    container.root().resize(1280, 720);
    container.root().show();
    return QApplication::exec();
}
