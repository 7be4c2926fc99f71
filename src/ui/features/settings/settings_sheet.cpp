/*
 * Builds the settings sheet as one column of sections and keeps its controls in step with the
 * theme and locale models. A tap writes to a model and doesn't touch the selection here; the model
 * watchers call `rebuild()`, which reads the models back and sets every selection from them. The
 * accent dots sit in a small wrapping widget that works out its height from its width. The
 * caller's callbacks for resetting the layout and opening the class view are run from the buttons,
 * together with closing the modal layer that holds the sheet.
 */
#include "ui/features/settings/settings_sheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/settings/accent_dot.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_title_bar.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

constexpr int dotGap = 10;
// Segment index to mode: the tap handler indexes this array and `rebuild()` searches it, so its
// order must match the labels given to the mode control. A new mode needs an entry here and a
// label there.
constexpr ThemeMode modes[] = {ThemeMode::system, ThemeMode::light, ThemeMode::dark};

// The accent dots in reading order, wrapping to the width they get.
class DotFlow final : public QWidget {
public:
    explicit DotFlow(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return arrange(width, false); }
    [[nodiscard]] QSize sizeHint() const override {
        return {AccentDot::cellSize * 6 + dotGap * 5, heightForWidth(AccentDot::cellSize * 6)};
    }
    // One cell, so a layout may squeeze the flow down to a single column.
    [[nodiscard]] QSize minimumSizeHint() const override {
        return {AccentDot::cellSize, AccentDot::cellSize};
    }

protected:
    // Dots are positioned only here, so one added after the last resize stays unplaced until the
    // next.
    void resizeEvent(QResizeEvent*) override { arrange(width(), true); }

private:
    // Shared by measuring and placing so that the two can't disagree: returns the height needed at
    // `width`, and moves the dots only when `place` is true. Direct children come in creation
    // order, which makes that the reading order.
    int arrange(int width, bool place) const {
        const auto dots = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const int step = AccentDot::cellSize + dotGap;
        // The last dot of a row needs no gap after it, hence the extra `dotGap`: at width 314, 324
        // / 54 gives 6, where 314 / 54 would give 5. The minimum of 1 keeps the divisions below
        // valid when the width is under one cell.
        const int perRow = std::max(1, (width + dotGap) / step);
        for (int i = 0; place && i < dots.size(); ++i) {
            dots[i]->move((i % perRow) * step, (i / perRow) * step);
        }
        // Rounds up to whole rows: 12 dots at 8 per row make (12 + 7) / 8 = 2 rows, 2 * 44 + 10 =
        // 98 high. Without dots the height is 0, not minus one gap.
        const int rows = (static_cast<int>(dots.size()) + perRow - 1) / perRow;
        return rows * AccentDot::cellSize + std::max(0, rows - 1) * dotGap;
    }
};

LiveLabel* sectionTitle(LiveLabel::Text text, QWidget* parent) {
    return new LiveLabel(std::move(text), TextStyleRole::titleSmall, &AppPalette::textPrimary,
                         parent);
}

}  // namespace

SettingsSheet::SettingsSheet(QWidget* parent, std::function<void()> onResetLayout,
                             std::function<void()> onClassView)
    : QWidget(parent), onResetLayout_(std::move(onResetLayout)) {
    setObjectName("settingsSheet");
    ThemeController& theme = readModel<ThemeController>(*parent);
    LocaleController& locale = readModel<LocaleController>(*parent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 24);
    // No automatic spacing, so each gap in the column is exactly the `addSpacing()` before the
    // item.
    layout->setSpacing(0);
    layout->addWidget(
        new SheetTitleBar([](const AppTexts& l10n) { return qs(l10n.appearanceTitle); }, this));

    layout->addSpacing(18);
    layout->addWidget(
        sectionTitle([](const AppTexts& l10n) { return qs(l10n.displayMode); }, this));
    layout->addSpacing(10);
    // The handler holds the controller by reference, so the controller must outlive this sheet.
    mode_ = new SegmentedControl({[](const AppTexts& l10n) { return qs(l10n.themeModeSystem); },
                                  [](const AppTexts& l10n) { return qs(l10n.themeModeLight); },
                                  [](const AppTexts& l10n) { return qs(l10n.themeModeDark); }},
                                 this, [&theme](int index) { theme.setMode(modes[index]); });
    mode_->setObjectName("themeModeControl");
    layout->addWidget(mode_);

    layout->addSpacing(20);
    layout->addWidget(sectionTitle([](const AppTexts& l10n) { return qs(l10n.language); }, this));
    layout->addSpacing(10);
    // Both names are constants that ignore the current texts, so each reads the same in either
    // interface language. Index 1 is English, here and in `rebuild()`.
    language_ = new SegmentedControl({[](const AppTexts&) { return qs(languageChinese); },
                                      [](const AppTexts&) { return qs(languageEnglish); }},
                                     this, [&locale](int index) { locale.setEnglish(index == 1); });
    language_->setObjectName("languageControl");
    layout->addWidget(language_);

    layout->addSpacing(24);
    layout->addWidget(
        sectionTitle([](const AppTexts& l10n) { return qs(l10n.accentColor); }, this));
    layout->addSpacing(12);
    auto* flow = new DotFlow(this);
    for (const AccentOption& option : accentOptions) {
        auto* dot =
            new AccentDot(option, flow, [&theme](std::uint32_t color) { theme.setAccent(color); });
        dots_.push_back(dot);
    }
    layout->addWidget(flow);

    layout->addSpacing(26);
    layout->addWidget(sectionTitle([](const AppTexts& l10n) { return qs(l10n.cardLayout); }, this));
    layout->addSpacing(6);
    auto* layoutRow = new QHBoxLayout;
    layoutRow->setSpacing(16);
    // The stretch of 1 gives the hint all the width the button leaves.
    layoutRow->addWidget(new LiveLabel([](const AppTexts& l10n) { return qs(l10n.cardLayoutHint); },
                                       TextStyleRole::bodySmall, &AppPalette::textMuted, this),
                         1);
    reset_ = new LiveButton(
        LiveButton::Role::outlined, [](const AppTexts& l10n) { return qs(l10n.resetLayout); }, this,
        QStringLiteral("restart_alt"));
    reset_->setObjectName("resetLayout");
    new PressableScale(*reset_);
    connect(reset_, &LiveButton::clicked, this, [this] { resetLayout(); });
    layoutRow->addWidget(reset_, 0, Qt::AlignVCenter);
    layout->addLayout(layoutRow);

    if (onClassView) {
        layout->addSpacing(26);
        layout->addWidget(
            sectionTitle([](const AppTexts& l10n) { return qs(l10n.classView); }, this));
        layout->addSpacing(6);
        auto* classViewRow = new QHBoxLayout;
        classViewRow->setSpacing(16);
        classViewRow->addWidget(
            new LiveLabel([](const AppTexts& l10n) { return qs(l10n.classViewHint); },
                          TextStyleRole::bodySmall, &AppPalette::textMuted, this),
            1);
        classView_ = new LiveButton(
            LiveButton::Role::outlined, [](const AppTexts& l10n) { return qs(l10n.classView); },
            this, QStringLiteral("sensors"));
        classView_->setObjectName("classViewButton");
        new PressableScale(*classView_);
        // The callback is moved into the handler, so `onClassView` must not be used after this
        // point; the test for an empty one comes first.
        connect(classView_, &LiveButton::clicked, this, [this, open = std::move(onClassView)] {
            if (ModalLayer* layer = ModalLayer::of(*this)) {
                layer->close();
            }
            open();
        });
        classViewRow->addWidget(classView_, 0, Qt::AlignVCenter);
        layout->addLayout(classViewRow);
    }

    layout->addSpacing(22);
    layout->addWidget(new LiveLabel([](const AppTexts& l10n) { return qs(l10n.settingsSavedHint); },
                                    TextStyleRole::bodySmall, &AppPalette::textMuted, this));

    watchModel<ThemeController>(*this, [this] { rebuild(); });
    watchModel<LocaleController>(*this, [this] { rebuild(); });
    // Sets the first selections; it needs the two controls and the dots to exist already.
    rebuild();
}

SettingsSheet& SettingsSheet::open(QWidget& from, std::function<void()> onResetLayout,
                                   std::function<void()> onClassView) {
    // Parented to the window from the start, because the constructor looks up the models through
    // its parent.
    auto* sheet =
        new SettingsSheet(from.window(), std::move(onResetLayout), std::move(onClassView));
    ModalLayer::open(from, sheet, {.kind = ModalLayer::Kind::bottomSheet, .maxWidth = maxWidth});
    return *sheet;
}

void SettingsSheet::rebuild() {
    const ThemeController& theme = readModel<ThemeController>(*this);
    const auto mode = std::find(std::begin(modes), std::end(modes), theme.mode());
    mode_->setSelected(static_cast<int>(mode - std::begin(modes)));
    language_->setSelected(readModel<LocaleController>(*this).isEnglish() ? 1 : 0);
    for (AccentDot* dot : dots_) {
        // Compares the full 32-bit colour, so an accent outside `accentOptions` leaves every dot
        // unselected.
        dot->setSelected(dot->option().color == theme.accent());
    }
}

void SettingsSheet::resetLayout() {
    // An empty callback is skipped, and the sheet still closes.
    if (onResetLayout_) {
        onResetLayout_();
    }
    if (ModalLayer* layer = ModalLayer::of(*this)) {
        layer->close();
    }
}

}  // namespace quorvel
