#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/task.h"
#include "domain/models/channel_descriptor.h"
#include "l10n/app_texts.h"
#include "ui/features/card/logic/display_mode.h"

class QAbstractButton;
class QMenu;

namespace quorvel {

class CardBody;
class CardIconButton;
class CardShadow;
class MeterGlyph;
class ModeSwitch;
class PacedAccessibleName;
class SensorController;

// The tile of one connected sensor: its glyph, name and model, a display-mode switch, a menu of
// actions (pause or resume streaming, zero, identify, in trend mode reset the minimum and maximum,
// remove) and the main channel's value in the chosen mode above its measuring range. It starts in
// the mode last chosen for its sensor (`CardModeMemory`) and remembers a new choice. It follows
// its controller once per display frame, and a reading repaints only the part of the card that
// shows it; its accessible name, which carries the value, changes at most once a second. Every
// action reports its outcome in a snack bar.
class SensorCard final : public QWidget {
    Q_OBJECT

public:
    static constexpr int menuRowHeight = 48;

    // `parent` must be inside the application's window tree; `onRemove` removes this sensor.
    SensorCard(std::shared_ptr<SensorController> sensor, std::function<void()> onRemove,
               QWidget* parent = nullptr);
    ~SensorCard() override;

    [[nodiscard]] const SensorController& sensor() const { return *sensor_; }
    [[nodiscard]] DisplayMode mode() const { return mode_; }
    // Shows `mode` without remembering it; the user's choices go through the mode switch.
    void setMode(DisplayMode mode);
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] bool compact() const { return compact_; }

    // The channel shown: the primary reading's, else the first described one, else none.
    [[nodiscard]] std::optional<ChannelDescriptor> descriptor() const;

    [[nodiscard]] ModeSwitch& modeSwitch() const { return *modeSwitch_; }
    [[nodiscard]] QAbstractButton& moreButton() const;
    [[nodiscard]] CardBody& body() const { return *body_; }
    // The name as the header shows it: cut with an ellipsis to the room it has.
    [[nodiscard]] QString shownName() const;

    // Builds the more-actions menu for the sensor's state now and opens it below its button.
    QMenu* openMenu();
    // Runs a menu entry by its value: "stream", "zero", "identify", "resetMinMax" (trend mode
    // only) or "remove".
    void handleMenu(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Action = std::function<Task<void>()>;
    using SuccessText = std::string_view AppTexts::*;

    // Runs one action at a time: a request while another runs is ignored.
    Task<void> run(Action action, SuccessText successText);
    // The user's choice: shown and remembered for the sensor.
    void choose(DisplayMode mode);
    void toast(const QString& text);
    void rebuild();
    void retranslate();
    void arrange();
    void showBody(DisplayMode shown);

    struct Header {
        bool glyph = true;
        QRectF title;
        QRectF range;
    };
    [[nodiscard]] Header header() const;

    std::shared_ptr<SensorController> sensor_;
    std::function<void()> onRemove_;
    DisplayMode mode_ = DisplayMode::digital;
    bool busy_ = false;
    bool compact_ = false;

    MeterGlyph* glyph_ = nullptr;
    ModeSwitch* modeSwitch_;
    CardIconButton* moreButton_;
    CardBody* body_ = nullptr;
    std::optional<DisplayMode> bodyMode_;
    QPointer<CardShadow> shadow_;
    PacedAccessibleName* accessibleName_;

    QString name_;
    QString model_;
    QString range_;
    // Shown after the name while the body has no status row of its own.
    QColor headerStatus_;
};

}  // namespace quorvel
