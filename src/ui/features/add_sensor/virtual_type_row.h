#pragma once

#include <QWidget>
#include <functional>

#include "domain/models/channel_kind.h"
#include "ui/controls/live_label.h"

class QAbstractButton;

namespace quorvel {

class MeterGlyph;
class SmallSpinner;

// One kind of simulated sensor in the virtual sensor sheet: its meter glyph, title and detail
// line, and a square add button in the row's colour that shows a spinner while this kind is
// being added.
class VirtualTypeRow final : public QWidget {
public:
    VirtualTypeRow(ChannelKind kind, LiveLabel::Text title, LiveLabel::Text detail,
                   LiveLabel::ColorField buttonColor, QWidget* parent, std::function<void()> onAdd);

    void setState(bool enabled, bool busy);

    [[nodiscard]] ChannelKind kind() const { return kind_; }
    [[nodiscard]] QAbstractButton& addButton() const { return *add_; }
    [[nodiscard]] bool showsSpinner() const;

private:
    void refresh();

    ChannelKind kind_;
    LiveLabel::Text title_;
    MeterGlyph* glyph_;
    QAbstractButton* add_;
    SmallSpinner* spinner_;
};

}  // namespace quorvel
