/*
 * Turns what the app's models show into updates for the server while sharing is on. start() binds
 * the server, makes a source and publishes once; from then on a timer calls publish() until
 * stop(). Each pass asks the source for its next update in the current language and colours, and
 * passes it on only if there is one. The source exists only while sharing is on, and publish()
 * does nothing without it.
 */
#include "ui/features/class_view/class_view_service.h"

#include <QNetworkInterface>
#include <algorithm>

#include "l10n/app_texts.h"
#include "ui/logic/app_theme.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {

namespace {

// Ten readings a second: the most a viewer is ever sent.
constexpr int pollMilliseconds = 100;

}  // namespace

ClassViewService::ClassViewService(const SensorRepository& repository, DataRecorder& recorder,
                                   const LocaleController& locale, const ThemeController& theme,
                                   ClassViewHost::Limits limits)
    : repository_(repository),
      recorder_(recorder),
      locale_(locale),
      theme_(theme),
      server_(limits),
      poll_(this) {
    poll_.setInterval(pollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &ClassViewService::publish);
}

ClassViewService::~ClassViewService() {
    stop();
}

QList<QHostAddress> ClassViewService::networkAddresses() {
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // An interface can be up yet not running, so both flags are needed.
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (!address.isLoopback() && !address.isLinkLocal() && !address.isNull()) {
                addresses.push_back(address);
            }
        }
    }
    // The sort only puts IPv4 ahead and is stable, so the system's order holds within each group:
    // v6 a, v4 b, v6 c, v4 d becomes b, d, a, c.
    std::stable_sort(addresses.begin(), addresses.end(), [](const auto& a, const auto& b) {
        return a.protocol() == QAbstractSocket::IPv4Protocol &&
               b.protocol() != QAbstractSocket::IPv4Protocol;
    });
    return addresses;
}

bool ClassViewService::start(const QHostAddress& address, QString& error) {
    stop();
    // Checked after stop(), so a refused address also ends the sharing that was on before.
    if (address.isNull() || address == QHostAddress::Any || address == QHostAddress::AnyIPv4 ||
        address == QHostAddress::AnyIPv6) {
        error = QStringLiteral("no single address");
        return false;
    }
    // The second try takes any free port, whatever made the first one fail. If it succeeds,
    // `error` still holds the first reason, so callers have to go by the return value.
    if (!server_.start(address, preferredPort, error) && !server_.start(address, 0, error)) {
        return false;
    }
    bound_ = address;
    source_ = std::make_unique<ClassViewSource>(repository_, recorder_);
    publish();
    poll_.start();
    return true;
}

void ClassViewService::stop() {
    poll_.stop();
    source_.reset();
    bound_.clear();
    server_.stop();
}

void ClassViewService::publish() {
    if (!source_) {
        return;
    }
    const AppTexts& l10n = lookupAppLocalizations(locale_.isEnglish() ? "en" : "zh");
    // The empty optional covers the first pass, when paletteAccent_ is still 0 and a comparison
    // alone could miss that nothing has been built.
    if (!palettes_ || paletteAccent_ != theme_.accent()) {
        paletteAccent_ = theme_.accent();
        palettes_ = ClassViewPalettes{AppTheme::light(paletteAccent_).palette(),
                                      AppTheme::dark(paletteAccent_).palette()};
    }
    if (auto update = source_->next(l10n, *palettes_)) {
        server_.publish(std::move(*update));
    }
}

}  // namespace quorvel
