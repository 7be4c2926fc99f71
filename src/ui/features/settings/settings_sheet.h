#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace quorvel {

class AccentDot;
class LiveButton;
class SegmentedControl;

// The appearance sheet: display mode, language and accent colour, each applied and stored at
// once, and the reset-layout command. Follows the theme and language while open.
class SettingsSheet final : public QWidget {
public:
    static constexpr int maxWidth = 480;

    // `onResetLayout` runs when the user resets the layout, before the sheet closes;
    // `onClassView`, when given, adds the class view's button, which closes the sheet and runs it.
    static SettingsSheet& open(QWidget& from, std::function<void()> onResetLayout,
                               std::function<void()> onClassView = {});

    [[nodiscard]] SegmentedControl& modeControl() const { return *mode_; }
    [[nodiscard]] SegmentedControl& languageControl() const { return *language_; }
    [[nodiscard]] const std::vector<AccentDot*>& dots() const { return dots_; }
    [[nodiscard]] LiveButton& resetButton() const { return *reset_; }
    // Null without the class view.
    [[nodiscard]] LiveButton* classViewButton() const { return classView_; }

private:
    SettingsSheet(QWidget* parent, std::function<void()> onResetLayout,
                  std::function<void()> onClassView);

    void rebuild();
    void resetLayout();

    std::function<void()> onResetLayout_;
    SegmentedControl* mode_;
    SegmentedControl* language_;
    std::vector<AccentDot*> dots_;
    LiveButton* reset_;
    LiveButton* classView_ = nullptr;
};

}  // namespace quorvel
