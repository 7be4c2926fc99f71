/*
 * Turns one repository connection attempt into a plain value a sheet can inspect after awaiting
 * it, and plays the ending of a successful attempt: the snack bar first, then the layer closes.
 */
#include "ui/features/add_sensor/chosen_sensor_connect.h"

#include <exception>

#include "l10n/display_texts.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/compact_snack_bar.h"
#include "ui/shell/qt_string.h"

namespace quorvel {

Task<ChosenSensorConnect> connectChosenSensor(SensorRepository& repository,
                                              DiscoveredSensor sensor) {
    ChosenSensorConnect outcome;
    try {
        Task<std::shared_ptr<SensorController>> connecting = repository.connect(sensor);
        // Awaiting inside the try means an exception that surfaces on resumption also becomes an
        // outcome.
        outcome.controller = co_await connecting;
    } catch (const std::exception& error) {
        // The text is copied, since what() belongs to the exception.
        outcome.failure = error.what();
    }
    co_return outcome;
}

void announceConnected(QWidget& sheet, const SensorController& controller) {
    const AppTexts& l10n = activeLocalizations(sheet);
    const std::string name = sensorDisplayName(l10n, controller.info(), controller.alias());
    showCompactSnackBar(*sheet.window(), qs(l10n.connectedTo(name)));
    if (ModalLayer* layer = ModalLayer::of(sheet)) {
        layer->close();
    }
}

}  // namespace quorvel
