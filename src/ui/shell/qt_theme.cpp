/*
 * Translates an AppTheme into the two forms Qt's standard widgets take their looks from, a
 * QPalette and a style sheet text. Both builders read the theme's palette and its primary colour,
 * then walk a table of pairs: palette role to colour in one, placeholder name to colour in the
 * other. The sheet also needs blended hover and pressed colours, which a small helper works out
 * beforehand. Nothing is applied or kept here, so after a theme change the caller has to build
 * both again.
 */
#include "ui/shell/qt_theme.h"

#include "ui/shell/painting.h"

#include <initializer_list>
#include <utility>

namespace quorvel {
namespace {

using color::ColorRole;

// The state layer of a hovered or pressed control: its content colour, faint, over its fill.
std::uint32_t stateLayer(std::uint32_t content, double opacity, std::uint32_t fill) {
    // Blended here because a style sheet's hover background replaces the normal one: a translucent
    // colour there would show what lies behind the button, not its own fill. White content over a
    // black fill at 0.08 gives a grey of about 20 out of 255.
    return alphaBlend(withAlpha(content, opacity), fill);
}

// Shared by the outlined, filled and text buttons. Icon buttons don't use these two; they take the
// muted surface colour for both states.
constexpr double hoverOpacity = 0.08;
constexpr double pressedOpacity = 0.10;

}  // namespace

// Fills the palette in two passes: first the colours shared by the three colour groups, then the
// exceptions for disabled widgets.
QPalette qtPalette(const AppTheme& theme) {
    const AppPalette& p = theme.palette();
    const std::uint32_t primary = theme.color(ColorRole::primary);
    QPalette palette;
    // Tooltips swap the usual pair, text colour as base and background colour as text, just as the
    // QToolTip rule of the style sheet does. The highlight is the primary colour at a fifth of
    // full opacity, so selected text can keep the ordinary text colour.
    for (const auto& [role, argb] :
         std::initializer_list<std::pair<QPalette::ColorRole, std::uint32_t>>{
             {QPalette::Window, p.background},
             {QPalette::WindowText, p.textPrimary},
             {QPalette::Base, p.surface},
             {QPalette::AlternateBase, p.surfaceMuted},
             {QPalette::ToolTipBase, p.textPrimary},
             {QPalette::ToolTipText, p.background},
             {QPalette::PlaceholderText, p.textMuted},
             {QPalette::Text, p.textPrimary},
             {QPalette::Button, p.surface},
             {QPalette::ButtonText, p.textPrimary},
             {QPalette::BrightText, p.background},
             {QPalette::Light, p.surface},
             {QPalette::Midlight, p.surfaceMuted},
             {QPalette::Mid, p.border},
             {QPalette::Dark, p.textMuted},
             {QPalette::Shadow, withAlpha(0xFF000000U, 0.2)},
             {QPalette::Highlight, withAlpha(primary, 0.2)},
             {QPalette::HighlightedText, p.textPrimary},
             {QPalette::Link, primary},
             {QPalette::LinkVisited, primary},
         }) {
        // Without a group argument, setColor writes the role for the active, inactive and disabled
        // groups alike. The disabled colours below must therefore be set after this loop, or it
        // would overwrite them.
        palette.setColor(role, qColor(argb));
    }
    // Text has a separate role on windows, in entry fields and on buttons, so each needs its own
    // disabled colour.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, qColor(p.textMuted));
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, qColor(p.surfaceMuted));
    return palette;
}

// Fills the named colours into a fixed template. The order of the template's rules matters: a
// disabled icon tool button matches two disabled rules of equal weight, takes its muted text and
// missing border from the first and its transparent background from the later one. Qt matches
// "variant" when it polishes a widget, so a widget whose property changes afterwards has to be
// polished again to change its look.
QString appStyleSheet(const AppTheme& theme) {
    const AppPalette& p = theme.palette();
    const std::uint32_t primary = theme.color(ColorRole::primary);
    // Serves both as the text colour of filled buttons and as the content colour of their hover
    // and pressed layers.
    const std::uint32_t onPrimary = theme.color(ColorRole::onPrimary);

    // Sizes in logical pixels; the text sizes are those of the label, body and title styles.
    QString sheet = QStringLiteral(R"(
QPushButton, QToolButton[variant="icon"] {
    font-size: 14px; font-weight: 600;
}
QPushButton, QPushButton[variant="outlined"] {
    padding: 14px 18px; border-radius: 14px;
    color: %textPrimary; background: %surface; border: 1px solid %border;
}
QPushButton:hover, QPushButton[variant="outlined"]:hover { background: %outlinedHover; }
QPushButton:pressed, QPushButton[variant="outlined"]:pressed { background: %outlinedPressed; }
QPushButton[variant="filled"] {
    padding: 14px 20px; border-radius: 14px; border: none;
    color: %onPrimary; background: %primary;
}
QPushButton[variant="filled"]:hover { background: %filledHover; }
QPushButton[variant="filled"]:pressed { background: %filledPressed; }
QPushButton[variant="text"], QDialogButtonBox QPushButton {
    padding: 10px 12px; border-radius: 12px; border: none;
    color: %primary; background: transparent;
}
QPushButton[variant="text"]:hover, QDialogButtonBox QPushButton:hover { background: %textHover; }
QPushButton[variant="text"]:pressed, QDialogButtonBox QPushButton:pressed { background: %textPressed; }
QPushButton[variant="icon"], QToolButton[variant="icon"] {
    padding: 8px; border-radius: 12px; border: none;
    color: %textMuted; background: transparent;
}
QPushButton[variant="icon"]:hover, QToolButton[variant="icon"]:hover,
QPushButton[variant="icon"]:pressed, QToolButton[variant="icon"]:pressed { background: %surfaceMuted; }
QPushButton:disabled, QPushButton[variant="filled"]:disabled,
QPushButton[variant="outlined"]:disabled, QToolButton[variant="icon"]:disabled {
    color: %textMuted; background: %surfaceMuted; border: none;
}
QPushButton[variant="text"]:disabled, QPushButton[variant="icon"]:disabled,
QToolButton[variant="icon"]:disabled, QDialogButtonBox QPushButton:disabled { background: transparent; }

QMenu {
    background: %surface; border: 1px solid %border; border-radius: 14px; padding: 6px 0px;
    color: %textPrimary; font-size: 14px;
}
QMenu::item { padding: 8px 16px; margin: 0px 6px; border-radius: 8px; background: transparent; }
QMenu::item:selected { background: %surfaceMuted; }
QMenu::item:disabled { color: %textMuted; }
QMenu::separator { height: 1px; margin: 4px 0px; background: %border; }

QToolTip {
    background: %textPrimary; color: %background; border: none; border-radius: 8px;
    padding: 4px 8px; font-size: 12px;
}

QDialog { background: %surface; color: %textPrimary; }

QFrame[frameShape="4"], QFrame[frameShape="HLine"] {
    border: none; background: %border; min-height: 1px; max-height: 1px;
}
QFrame[frameShape="5"], QFrame[frameShape="VLine"] {
    border: none; background: %border; min-width: 1px; max-width: 1px;
}

QLabel[muted="true"] { color: %textMuted; }

QLineEdit, QTextEdit, QPlainTextEdit {
    selection-background-color: %selection; selection-color: %textPrimary;
}

QProgressBar::chunk { background: %primary; }

QScrollBar:vertical { width: 6px; background: transparent; border: none; margin: 0px; }
QScrollBar:horizontal { height: 6px; background: transparent; border: none; margin: 0px; }
QScrollBar::handle { background: %scrollThumb; border-radius: 3px; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)");
    // Longer names first, so that no name is replaced inside another.
    for (const auto& [name, argb] :
         std::initializer_list<std::pair<QLatin1StringView, std::uint32_t>>{
             {QLatin1StringView("%outlinedPressed"),
              stateLayer(p.textPrimary, pressedOpacity, p.surface)},
             {QLatin1StringView("%outlinedHover"),
              stateLayer(p.textPrimary, hoverOpacity, p.surface)},
             {QLatin1StringView("%filledPressed"), stateLayer(onPrimary, pressedOpacity, primary)},
             {QLatin1StringView("%filledHover"), stateLayer(onPrimary, hoverOpacity, primary)},
             {QLatin1StringView("%textPressed"), withAlpha(primary, pressedOpacity)},
             {QLatin1StringView("%textHover"), withAlpha(primary, hoverOpacity)},
             {QLatin1StringView("%scrollThumb"), withAlpha(p.textMuted, 0.35)},
             {QLatin1StringView("%selection"), withAlpha(primary, 0.2)},
             {QLatin1StringView("%surfaceMuted"), p.surfaceMuted},
             {QLatin1StringView("%textPrimary"), p.textPrimary},
             {QLatin1StringView("%textMuted"), p.textMuted},
             {QLatin1StringView("%background"), p.background},
             {QLatin1StringView("%onPrimary"), onPrimary},
             {QLatin1StringView("%surface"), p.surface},
             {QLatin1StringView("%primary"), primary},
             {QLatin1StringView("%border"), p.border},
         }) {
        // Each pass replaces every occurrence of one name. Were %surface handled before
        // %surfaceMuted, the latter would become a colour followed by a stray "Muted". A new
        // placeholder needs an entry in this table, since a name without one stays in the sheet as
        // literal text.
        sheet.replace(name, cssColor(argb));
    }
    return sheet;
}

}  // namespace quorvel
