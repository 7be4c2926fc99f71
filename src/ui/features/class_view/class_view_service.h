#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "ui/features/class_view/class_view_server.h"
#include "ui/features/class_view/logic/class_view_source.h"

namespace quorvel {

class DataRecorder;
class LocaleController;
class SensorRepository;
class ThemeController;

// The class view as the app holds it: off at every start; while on, what the models show is read
// ten times a second and handed to the server, which serves it on the one address the teacher
// chose.
class ClassViewService final : public QObject {
    Q_OBJECT

public:
    // The port tried first, so that an address written on the board stays right from one lesson
    // to the next; another is taken when it is in use.
    static constexpr quint16 preferredPort = 8427;

    ClassViewService(const SensorRepository& repository, DataRecorder& recorder,
                     const LocaleController& locale, const ThemeController& theme,
                     ClassViewHost::Limits limits = {});
    ~ClassViewService() override;
    ClassViewService(const ClassViewService&) = delete;
    ClassViewService& operator=(const ClassViewService&) = delete;

    // The machine's own addresses on its networks, IPv4 first: what the teacher chooses from.
    // Loopback and link-local addresses are left out, and nothing ever binds every address.
    [[nodiscard]] static QList<QHostAddress> networkAddresses();
    // What the teacher is offered: networkAddresses() unless a test or a gallery says otherwise.
    [[nodiscard]] QList<QHostAddress> choices() const { return choices_(); }
    void setChoices(std::function<QList<QHostAddress>()> choices) { choices_ = std::move(choices); }

    bool start(const QHostAddress& address, QString& error);
    void stop();

    [[nodiscard]] ClassViewServer& server() noexcept { return server_; }
    [[nodiscard]] const QHostAddress& boundAddress() const noexcept { return bound_; }

private:
    void publish();

    const SensorRepository& repository_;
    DataRecorder& recorder_;
    const LocaleController& locale_;
    const ThemeController& theme_;
    // Made again only when the accent changes: building a theme is not free.
    std::uint32_t paletteAccent_ = 0;
    std::optional<ClassViewPalettes> palettes_;
    ClassViewServer server_;
    std::unique_ptr<ClassViewSource> source_;
    QHostAddress bound_;
    QTimer poll_;
    std::function<QList<QHostAddress>()> choices_ = networkAddresses;
};

}  // namespace quorvel
