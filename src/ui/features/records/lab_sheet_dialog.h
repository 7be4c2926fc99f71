#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QLineEdit;

namespace quorvel {

class LiveButton;

// Asks for the lab sheet's title before it is saved: a field with the proposed title, selected
// so that typing replaces it, a button that cancels and one that saves. Enter saves too; an
// empty title saves the proposed one.
class LabSheetDialog final : public QWidget {
public:
    static constexpr int maxWidth = 440;

    static LabSheetDialog& open(QWidget& from, std::function<void(std::string title)> onSave);

    [[nodiscard]] QLineEdit& titleField() const { return *title_; }
    [[nodiscard]] LiveButton& cancelButton() const { return *cancel_; }
    [[nodiscard]] LiveButton& saveButton() const { return *save_; }

private:
    LabSheetDialog(QWidget* parent, std::function<void(std::string title)> onSave);

    void answer(bool save);

    std::function<void(std::string title)> onSave_;
    QLineEdit* title_;
    LiveButton* cancel_;
    LiveButton* save_;
};

}  // namespace quorvel
