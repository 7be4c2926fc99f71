/*
 * Shows one sensor as a card: it paints the surface, name, model and range itself, and leaves the
 * value to a body widget that depends on the display mode. rebuild() turns the sensor's current
 * state into texts, colours and body inputs, and repaints what changed. arrange() places the child
 * widgets, taking the text rectangles from header() just as paintEvent() does, so that both agree.
 * Menu commands go through handleMenu(), and the asynchronous ones through run(), which lets one
 * at a time proceed and reports its outcome.
 */
#include "ui/features/card/sensor_card.h"

#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "data/sensor_controller.h"
#include "data/sensor_status.h"
#include "l10n/display_texts.h"
#include "ui/features/card/analog_body.h"
#include "ui/features/card/card_icon_button.h"
#include "ui/features/card/card_shadow.h"
#include "ui/features/card/digital_body.h"
#include "ui/features/card/hybrid_body.h"
#include "ui/features/card/logic/card_metrics.h"
#include "ui/features/card/logic/card_mode_memory.h"
#include "ui/features/card/mode_switch.h"
#include "ui/features/card/trend_body.h"
#include "ui/logic/sensor_color.h"
#include "ui/logic/sensor_status_visual.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/app_models.h"
#include "ui/shell/app_style.h"
#include "ui/shell/compact_snack_bar.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/paced_accessible_name.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

QFont sizedFont(const QFont& base, double pixels, int weight, double letterSpacing = 0) {
    QFont font = withPixelSize(base, pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    // A spacing of 0 leaves the base font's own spacing in place.
    return letterSpacing != 0 ? withLetterSpacing(font, letterSpacing) : font;
}

constexpr double titleGap = 8;
constexpr double headerDotSize = 6;
constexpr double headerDotGap = 6;
// Room for a few characters and the ellipsis: on a card narrower than the canvas's smallest cell
// the glyph gives way, so that the name still shows.
constexpr double minimumNameWidth = 48;

QFont nameFont(bool compact) {
    return compact ? sizedFont(textFont(TextStyleRole::titleSmall), 12.5, 600)
                   : textFont(TextStyleRole::titleMedium);
}

QFont modelFont() {
    return textFont(TextStyleRole::bodySmall);
}

QFont rangeFont(bool compact) {
    return compact ? sizedFont(textFont(TextStyleRole::labelSmall), 10, 600)
                   : textFont(TextStyleRole::bodySmall);
}

// Drops the result of zero(), so that run() can await it like the other commands. The shared
// pointer is taken by value and so lives in the coroutine's frame, keeping the sensor alive across
// the suspension.
Task<void> zeroChannel(std::shared_ptr<SensorController> sensor, int channel) {
    static_cast<void>(co_await sensor->zero(channel));
}

}  // namespace

SensorCard::SensorCard(std::shared_ptr<SensorController> sensor, std::function<void()> onRemove,
                       QWidget* parent)
    : QWidget(parent),
      sensor_(std::move(sensor)),
      onRemove_(std::move(onRemove)),
      modeSwitch_(new ModeSwitch([this](DisplayMode mode) { choose(mode); }, *this)),
      moreButton_(new CardIconButton(
          20,
          [this](QPainter& painter, const QRectF& area) {
              IconPainter::paint(painter, area, QStringLiteral("more_horiz"),
                                 qColor(appPalette(*this).textMuted));
          },
          *this)),
      accessibleName_(new PacedAccessibleName(*this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The remembered mode is set directly rather than through choose(), so opening a card writes
    // nothing to the store.
    mode_ = readModel<CardModeMemory>(*this).modeFor(sensor_->sensor().id);
    modeSwitch_->setMode(mode_);
    connect(moreButton_, &QAbstractButton::clicked, this, [this] { openMenu(); });
    if (parent != nullptr) {
        shadow_ = new CardShadow(*this, CardMetrics::cornerRadius);
    }
    // New sensor data needs only rebuild(). A change of appearance also renews the button labels,
    // which rebuild() does not touch.
    watchPerFrame(*this, *sensor_, [this] { rebuild(); });
    watchAppearance(*this, [this] {
        retranslate();
        rebuild();
    });
    retranslate();
    rebuild();
}

SensorCard::~SensorCard() {
    // The card deletes its shadow itself, so the two go together.
    delete shadow_;
}

QAbstractButton& SensorCard::moreButton() const {
    return *moreButton_;
}

// Changes what is shown without remembering it; a choice by the user goes through choose().
void SensorCard::setMode(DisplayMode mode) {
    mode_ = mode;
    modeSwitch_->setMode(mode);
    rebuild();
}

void SensorCard::choose(DisplayMode mode) {
    setMode(mode);
    readModel<CardModeMemory>(*this).remember(sensor_->sensor().id, mode);
}

// Returns a copy, so that callers do not hold on to the pointer in the status. Nothing is returned
// while the sensor has no channel description.
std::optional<ChannelDescriptor> SensorCard::descriptor() const {
    const ChannelDescriptor* channel = sensorStatus(*sensor_).channel;
    return channel != nullptr ? std::optional<ChannelDescriptor>(*channel) : std::nullopt;
}

void SensorCard::retranslate() {
    moreButton_->setLabel(qs(activeLocalizations(*this).moreActionsTooltip));
    modeSwitch_->retranslate();
}

void SensorCard::rebuild() {
    const AppTexts& l10n = activeLocalizations(*this);
    const AppPalette& palette = appPalette(*this);
    const SensorStatus summary = sensorStatus(*sensor_);
    const ChannelReading* primary = summary.reading;
    const ChannelDescriptor* channel = summary.channel;
    // Until a channel is described, the voltage kind stands in for the glyph and the colour.
    const ChannelKind kind = channel ? channel->kind : ChannelKind::voltage;
    const QColor color = qColor(sensorColor(kind, palette));
    const bool abnormal = primary != nullptr && primary->isAbnormal();
    const SensorStatusVisual status = sensorStatusVisual(summary.kind, palette);
    const QString statusText = qs(sensorStatusText(l10n, status.kind));
    // A reading object can exist before its first value arrives; the update time tells the two
    // apart.
    const bool hasValue = primary != nullptr && primary->updatedAt().has_value();

    QString statusLine;
    // An abnormal reading comes first, even when it has a value. After it come the ordinary status
    // for a value, then connecting, then waiting for data.
    if (abnormal) {
        const auto condition = measurementStatusText(l10n, primary->status());
        statusLine = qs(condition ? *condition : l10n.readingAbnormal);
    } else if (hasValue) {
        statusLine = statusText;
    } else if (summary.connecting) {
        statusLine = qs(l10n.readingConnecting);
    } else {
        statusLine = qs(l10n.readingWaitingForData);
    }

    CardBodyInputs inputs;
    const QString unit = channel ? qs(symbol(channel->unit)) : QString();
    inputs.readout = {.valueText = hasValue ? qs(primary->formattedValue()) : QStringLiteral("--"),
                      .hasValue = hasValue,
                      .unit = unit,
                      .sensorColor = color,
                      .statusLine = statusLine,
                      .statusDotColor = abnormal ? qColor(palette.danger) : qColor(status.color),
                      .abnormal = abnormal,
                      .compact = compact_};
    // Without a channel the gauge inputs keep their defaults, which is enough because the body is
    // then digital. With a channel but no value yet, the gauge rests at its minimum.
    if (channel) {
        inputs.gauge = {.value = hasValue ? primary->value() : channel->minValue(),
                        .min = channel->minValue(),
                        .max = channel->maxValue(),
                        .decimals = channel->decimals,
                        .color = color,
                        .unit = unit,
                        .textPrimary = qColor(palette.textPrimary),
                        .textMuted = qColor(palette.textMuted),
                        .surface = qColor(palette.surface)};
        inputs.decimals = channel->decimals;
    }
    // Passes the address of the reading's own trend instead of copying the history on each
    // rebuild.
    inputs.trend = primary != nullptr ? &primary->trend() : nullptr;

    // mode_ itself is left alone, so the chosen mode appears as soon as the channel is described.
    const DisplayMode shown = channel ? mode_ : DisplayMode::digital;
    const QString range =
        channel
            ? qs(l10n.rangeLine(channel->formatValue(channel->minValue()),
                                channel->formatValue(channel->maxValue()), symbol(channel->unit)))
            : QString();
    // The analog mode gets its status dot beside the name. An invalid colour means no dot, which
    // is what paintEvent() and shownName() test for.
    const QColor headerStatus = shown == DisplayMode::analog ? qColor(status.color) : QColor();
    const QString name = qs(sensorDisplayName(l10n, sensor_->info(), sensor_->alias()));
    const QString model = qs(sensor_->modelLabel());

    if (glyph_ != nullptr) {
        glyph_->setKind(kind);
        glyph_->setColor(color);
    }
    // Has to be worked out before range_ is overwritten below.
    const bool rangeShownChanged = range.isEmpty() != range_.isEmpty();
    const Header before = header();
    // Rebuilds can follow each other quickly while data streams, so the title is repainted only
    // when something in it differs.
    if (name != name_ || model != model_ || headerStatus != headerStatus_) {
        name_ = name;
        model_ = model;
        headerStatus_ = headerStatus;
        update(before.title.toAlignedRect());
    }
    if (range != range_) {
        range_ = range;
        // Here header() already sees the new range. When the range has just become empty its
        // rectangle is empty too, and the full update below clears the old text.
        update(header().range.toAlignedRect());
    }
    // Comes before setInputs(), since showBody() deletes the old body and the new one still needs
    // its inputs.
    if (shown != bodyMode_) {
        showBody(shown);
    }
    // The range line takes height from the body, so its coming or going moves the body's lower
    // edge. A changed text alone does not.
    if (rangeShownChanged) {
        arrange();
        update();
    }
    body_->setInputs(inputs);

    // A value of "5.02" with the unit "V" reads "5.02 V"; without a value the status line is read
    // out instead.
    const QString reading =
        hasValue ? (unit.isEmpty() ? inputs.readout.valueText
                                   : inputs.readout.valueText + QStringLiteral(" ") + unit)
                 : statusLine;
    // Chinese text uses the full-width comma, which needs no space after it.
    const QString separator =
        l10n.languageCode == "zh" ? QStringLiteral("，") : QStringLiteral(", ");
    // The first text includes the reading, the second leaves it out.
    accessibleName_->set(name + separator + reading + separator + statusText,
                         name + separator + statusText);
}

void SensorCard::showBody(DisplayMode shown) {
    delete body_;
    switch (shown) {
        case DisplayMode::digital:
            body_ = new DigitalBody(this);
            break;
        case DisplayMode::analog:
            body_ = new AnalogBody(this);
            break;
        case DisplayMode::hybrid:
            body_ = new HybridBody(this);
            break;
        case DisplayMode::trend:
            body_ = new TrendBody(this);
            break;
    }
    // The new body is placed before it is shown, so that it does not appear at a default size.
    // show() is needed because Qt does not show a child that is added to an already visible
    // parent.
    bodyMode_ = shown;
    arrange();
    body_->show();
}

SensorCard::Header SensorCard::header() const {
    const CardMetrics m = CardMetrics::forSize(width(), height());
    const double headerHeight = std::max<double>(m.glyphSize, CardIconButton::targetSize);
    // The title gets what the buttons leave over. At 424 pixels with the default metrics, a
    // 44-pixel more button and the 176-pixel switch, switchLeft is 190 and titleRight 182. The
    // glyph ends at 80 with its gap, which leaves 102 pixels for the name.
    const double switchLeft =
        width() - m.paddingRight - CardIconButton::targetSize - modeSwitch_->sizeHint().width();
    const double titleRight = switchLeft - titleGap;
    const double besideGlyph = m.paddingLeft + m.glyphSize + m.glyphGap;
    Header result;
    // With the default metrics besideGlyph is 80, so the glyph goes once titleRight is below 128,
    // and the title then starts at the left padding.
    result.glyph = titleRight - besideGlyph >= minimumNameWidth;
    const double titleLeft = result.glyph ? besideGlyph : m.paddingLeft;
    result.title =
        QRectF(titleLeft, m.paddingTop, std::max(0.0, titleRight - titleLeft), headerHeight);
    // The range sits on the bottom padding. With no range its rectangle stays empty.
    if (!range_.isEmpty()) {
        const double rangeHeight = QFontMetricsF(rangeFont(m.compact)).height();
        result.range = QRectF(m.paddingLeft, height() - m.paddingBottom - rangeHeight,
                              std::max(0.0, width() - m.paddingLeft - m.paddingRight), rangeHeight);
    }
    return result;
}

void SensorCard::arrange() {
    compact_ = CardMetrics::isCompact(width(), height());
    const CardMetrics m = CardMetrics::forSize(width(), height());
    // Has to come before header() below, which takes the width of the switch from its size hint.
    modeSwitch_->setCompact(CardMetrics::usesCompactModeSwitch(width(), height()));

    const int glyphEdge = static_cast<int>(m.glyphSize);
    // The glyph is made anew when its edge length changes, and takes over the kind and colour of
    // the one it replaces.
    if (glyph_ == nullptr || glyph_->width() != glyphEdge) {
        const ChannelKind kind = glyph_ != nullptr ? glyph_->kind() : ChannelKind::voltage;
        const QColor color =
            glyph_ != nullptr ? glyph_->color() : qColor(appPalette(*this).accentPrimary);
        delete glyph_;
        glyph_ = new MeterGlyph(kind, m.glyphSize, color, this);
    }
    const Header parts = header();
    glyph_->setVisible(parts.glyph);
    const double headerHeight = std::max<double>(m.glyphSize, CardIconButton::targetSize);
    // Centres an item in the header row: with a padding of 18 and a row 46 high, a 44-pixel button
    // starts at 19.
    const auto centredTop = [&](double itemHeight) {
        return static_cast<int>(std::lround(m.paddingTop + (headerHeight - itemHeight) / 2));
    };
    glyph_->move(static_cast<int>(m.paddingLeft), centredTop(m.glyphSize));
    const int moreLeft = width() - static_cast<int>(m.paddingRight) - CardIconButton::targetSize;
    moreButton_->move(moreLeft, centredTop(CardIconButton::targetSize));
    moreButton_->setGlyphSize(m.moreIconSize);
    // The switch resized itself in setCompact() above, so its width() is already the one for the
    // current form.
    modeSwitch_->move(moreLeft - modeSwitch_->width(), centredTop(CardIconButton::targetSize));

    if (body_ != nullptr) {
        const double bodyTop = m.paddingTop + headerHeight + m.headerBodyGap;
        // At a height of 300 with the default metrics, a 46-pixel header row and no range, the
        // body runs from 72 to 280. A card too low for a body gets one of height 0 instead of a
        // negative one.
        const double bodyBottom =
            range_.isEmpty() ? height() - m.paddingBottom : parts.range.top() - m.rangeGap;
        body_->setGeometry(QRectF(m.paddingLeft, bodyTop, width() - m.paddingLeft - m.paddingRight,
                                  std::max(0.0, bodyBottom - bodyTop))
                               .toRect());
    }
}

void SensorCard::resizeEvent(QResizeEvent*) {
    const bool wasCompact = compact_;
    arrange();
    // compact_ is part of the body's inputs, so crossing the limit needs a rebuild; any other
    // resize only moves things.
    if (wasCompact != compact_) {
        rebuild();
    }
}

void SensorCard::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    const CardMetrics m = CardMetrics::forSize(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(qColor(palette.border), 1));
    painter.setBrush(qColor(palette.surface));
    // Moved in by half the pen's width, so that the one-pixel border lies fully inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
                            CardMetrics::cornerRadius, CardMetrics::cornerRadius);

    const Header parts = header();
    const QFont name = nameFont(m.compact);
    const QFontMetricsF nameMetrics(name);
    const QFontMetricsF modelMetrics(modelFont());
    // A compact card drops the model line, and the name alone is then centred in the header.
    const bool showModel = !m.compact && !model_.isEmpty();
    const double textHeight = nameMetrics.height() + (showModel ? modelMetrics.height() : 0);
    double y = parts.title.top() + (parts.title.height() - textHeight) / 2;
    const QString shown = shownName();
    painter.setFont(name);
    painter.setPen(qColor(palette.textPrimary));
    painter.drawText(QPointF(parts.title.left(), y + nameMetrics.ascent()), shown);
    if (headerStatus_.isValid()) {
        // Placed after the name as drawn, including any ellipsis; shownName() has kept 12 pixels
        // free for the gap and the dot.
        const double x = parts.title.left() + nameMetrics.horizontalAdvance(shown) + headerDotGap;
        const double middle = y + nameMetrics.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(headerStatus_);
        painter.drawEllipse(QRectF(x, middle - headerDotSize / 2, headerDotSize, headerDotSize));
    }
    y += nameMetrics.height();
    if (showModel) {
        painter.setFont(modelFont());
        painter.setPen(qColor(palette.textMuted));
        painter.drawText(QPointF(parts.title.left(), y + modelMetrics.ascent()),
                         modelMetrics.elidedText(model_, Qt::ElideRight, parts.title.width()));
    }
    if (!range_.isEmpty()) {
        const QFont range = rangeFont(m.compact);
        const QFontMetricsF rangeMetrics(range);
        painter.setFont(range);
        painter.setPen(qColor(palette.textMuted));
        painter.drawText(QPointF(parts.range.left(), parts.range.top() + rangeMetrics.ascent()),
                         rangeMetrics.elidedText(range_, Qt::ElideRight, parts.range.width()));
    }
}

QString SensorCard::shownName() const {
    const QFontMetricsF metrics(nameFont(CardMetrics::isCompact(width(), height())));
    // Without this room a long name would fill the title and push the dot out of it.
    const double dotRoom = headerStatus_.isValid() ? headerDotGap + headerDotSize : 0;
    return metrics.elidedText(name_, Qt::ElideRight,
                              std::max(0.0, header().title.width() - dotRoom));
}

QMenu* SensorCard::openMenu() {
    const AppTexts& l10n = activeLocalizations(*this);
    const std::optional<ChannelDescriptor> channel = descriptor();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("sensorCardMenu"));
    AppStyle::setMenuItemBox(*menu, menuRowHeight, QMargins(16, 0, 16, 0));
    const auto add = [&](std::string_view label, const QString& value, bool enabled) {
        QAction* action = menu->addAction(qs(label));
        // The handler captures its own copy of the command, because the menu deletes itself on
        // closing and may be gone when the queued call runs.
        action->setData(value);
        action->setEnabled(enabled);
        // Queued: removing the sensor may destroy this card and the menu with it.
        connect(
            action, &QAction::triggered, this, [this, value] { handleMenu(value); },
            Qt::QueuedConnection);
    };
    // Without a channel description only Remove acts: the other commands would reach a sensor
    // that has not described itself yet.
    const bool described = channel.has_value();
    add(sensorStatus(*sensor_).streaming ? l10n.actionPauseStreaming : l10n.actionResumeStreaming,
        QStringLiteral("stream"), described);
    // The check of described comes first, so channel is not dereferenced while it is empty.
    add(l10n.actionZero, QStringLiteral("zero"),
        described && (channel->flags & ChannelDescriptor::flagZeroable) != 0);
    add(l10n.actionIdentify, QStringLiteral("identify"), described);
    if (mode_ == DisplayMode::trend && described) {
        add(l10n.actionResetMinMax, QStringLiteral("resetMinMax"), true);
    }
    menu->addSeparator();
    add(l10n.actionRemove, QStringLiteral("remove"), true);
    // popup() does not wait, so the menu is still open when it is returned. The pointer is good
    // until the menu closes.
    menu->popup(moreButton_->mapToGlobal(QPoint(0, moreButton_->height())));
    return menu;
}

void SensorCard::handleMenu(const QString& value) {
    if (value == QStringLiteral("remove")) {
        // The canvas may destroy this card inside the call.
        onRemove_();
        return;
    }
    // Looked up again, since the channel may have changed while the menu was open.
    const std::optional<ChannelDescriptor> channel = descriptor();
    if (!channel) {
        return;
    }
    // The commands capture this pointer instead of the card, so the sensor outlives a card that is
    // destroyed while a command is pending.
    const std::shared_ptr<SensorController> sensor = sensor_;
    if (value == QStringLiteral("zero")) {
        const int number = channel->channel;
        startWithoutWaiting(run([sensor, number] { return zeroChannel(sensor, number); },
                                &AppTexts::zeroCommandSent));
    } else if (value == QStringLiteral("identify")) {
        startWithoutWaiting(
            run([sensor] { return sensor->identify(); }, &AppTexts::sensorBlinking));
    } else if (value == QStringLiteral("resetMinMax")) {
        // Takes effect at once, so it needs neither run() nor its busy check and shows its message
        // directly.
        sensor_->resetMinMax(channel->channel);
        toast(qs(activeLocalizations(*this).minMaxReset));
    } else if (value == QStringLiteral("stream")) {
        if (sensorStatus(*sensor_).streaming) {
            startWithoutWaiting(
                run([sensor] { return sensor->stopStream(); }, &AppTexts::streamingPaused));
        } else {
            startWithoutWaiting(
                run([sensor] { return sensor->startStream(); }, &AppTexts::streamingResumed));
        }
    }
}

Task<void> SensorCard::run(Action action, SuccessText successText) {
    // A command chosen while another is pending is dropped without a message.
    if (busy_) {
        co_return;
    }
    busy_ = true;
    rebuild();
    // The card may be destroyed while the action is awaited. The pointer then turns null, and it
    // is tested before any member is touched.
    const QPointer<SensorCard> card(this);
    std::optional<std::string> failure;
    try {
        co_await action();
    } catch (const std::exception& error) {
        // Copied, because the exception's text does not outlive the handler.
        failure = error.what();
    }
    // A removed sensor's card says nothing more, though the canvas deletes it only later.
    if (card == nullptr || sensor_->isDisposed()) {
        co_return;
    }
    const AppTexts& l10n = activeLocalizations(*this);
    toast(qs(failure ? l10n.operationFailed(*failure) : l10n.*successText));
    // Cleared after success and failure alike, so that the next command can run.
    busy_ = false;
    rebuild();
}

void SensorCard::toast(const QString& message) {
    showCompactSnackBar(*this, message);
}

}  // namespace quorvel
