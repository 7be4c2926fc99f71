#pragma once

#include <QAbstractButton>
#include <QString>

namespace quorvel {

// A 44 × 44 button of the dashboard's rail showing one icon. The plain look draws an 18 px icon
// in the muted text colour; the primary look fills the button with the scheme's primary colour
// and draws a 20 px white icon, muted while disabled. Its tooltip is also its accessible name.
class RailButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Look { plain, primary };

    static constexpr int size = 44;
    static constexpr double cornerRadius = 12;

    RailButton(Look look, QWidget* parent);

    void setIconName(const QString& name);
    [[nodiscard]] const QString& iconName() const { return iconName_; }
    // Sets the tooltip and the accessible name together.
    void setLabel(const QString& label);

    [[nodiscard]] QSize sizeHint() const override { return {size, size}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Look look_;
    QString iconName_;
};

}  // namespace quorvel
