#include "ui/shell/active_theme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QToolTip>
#include <QWindow>
#include <QtGlobal>

#include "ui/shell/app_font.h"
#include "ui/shell/app_models.h"
#include "ui/shell/app_style.h"
#include "ui/shell/qt_theme.h"

namespace quorvel {

// wanted() already reads controller_ and system_ here, so those members must stay declared before
// target_. All three themes start equal, so nothing animates at start-up.
ActiveTheme::ActiveTheme(ThemeController& controller, const SystemAppearance& system, bool animate)
    : controller_(controller),
      system_(system),
      animate_(animate),
      target_(wanted()),
      from_(target_),
      shown_(target_) {
    animation_.setDuration(static_cast<int>(transitionDuration.count()));
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    // With animation_ as the context object, these connections end when it is destroyed. Progress
    // is linear: 100 ms into the 200 ms the value is 0.5, half way from from_ to target_.
    QObject::connect(
        &animation_, &QVariantAnimation::valueChanged, &animation_,
        [this](const QVariant& value) { show(from_.lerp(target_, value.toDouble())); });
    QObject::connect(&animation_, &QVariantAnimation::finished, &animation_,
                     [this] { show(target_); });
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, &animation_,
                     [this] { follow(); });
#endif
    subscription_ = controller_.addListener([this] { follow(); });
}

ActiveTheme::~ActiveTheme() {
    // No frame may arrive while the members go.
    animation_.stop();
}

AppTheme ActiveTheme::wanted() const {
    bool dark = false;
    switch (controller_.mode()) {
        case ThemeMode::light:
            break;
        case ThemeMode::dark:
            dark = true;
            break;
        case ThemeMode::system:
            dark = system_.prefersDark();
            break;
    }
    return dark ? controller_.darkTheme() : controller_.lightTheme();
}

// Notifications that leave the wanted theme unchanged stop here, such as a system change while the
// mode is light or dark.
void ActiveTheme::follow() {
    AppTheme next = wanted();
    if (next == target_) {
        return;
    }
    animation_.stop();
    // Starting from what is on screen, and not from the old target, avoids a jump when a switch
    // interrupts a transition.
    from_ = shown_;
    target_ = std::move(next);
    styleApplication(target_);
    if (animate_) {
        animation_.start();
    } else {
        show(target_);
    }
}

void ActiveTheme::applyToApplication() {
    styledApplication_ = true;
    QApplication::setStyle(new AppStyle(target_));
    QApplication::setFont(textFont(TextStyleRole::bodyMedium));
    styleApplication(target_);
}

void ActiveTheme::styleApplication(const AppTheme& theme) const {
    if (!styledApplication_) {
        return;
    }
    // New colours only: the style draws the standard controls in the theme it holds, so nothing
    // is polished again, and the palette change repaints every widget.
    if (auto* style = dynamic_cast<AppStyle*>(QApplication::style())) {
        style->setTheme(theme);
    }
    const QPalette palette = qtPalette(theme);
    QToolTip::setPalette(palette);
    QApplication::setPalette(palette);
    // Qt hands the change to windows in a later loop step, and their children inherit from them
    // only then: hand it over now, so that the switch is whole when the call returns, and drop
    // Qt's own, which would walk every widget again in the first frame.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (QWindow* handle = window->windowHandle()) {
            QCoreApplication::removePostedEvents(handle, QEvent::ApplicationPaletteChange);
        }
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

void ActiveTheme::show(const AppTheme& theme) {
    shown_ = theme;
    notifyListeners();
}

const AppPalette& appPalette(const QObject& object) {
    return readModel<ActiveTheme>(object).palette();
}

bool reducedMotion(const QObject& object) {
    return !readModel<ActiveTheme>(object).animates();
}

}  // namespace quorvel
