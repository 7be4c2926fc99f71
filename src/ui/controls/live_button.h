#pragma once

#include <QPushButton>
#include <functional>

#include "l10n/app_texts.h"

namespace quorvel {

// A push button of the application style by its role ("filled", "outlined" or "text"), with a
// text in the interface language and an optional icon drawn in the role's content colour. Both
// follow language and theme changes.
class LiveButton final : public QPushButton {
public:
    using Text = std::function<QString(const AppTexts&)>;

    enum class Role { filled, outlined, text };

    LiveButton(Role role, Text text, QWidget* parent, QString iconName = {}, int iconSize = 18);

    void setTextSource(Text text);
    void refresh();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Role role_;
    Text text_;
    QString iconName_;
    int iconSize_;
};

}  // namespace quorvel
