/*
 * Builds the palette in two passes: each colour is first set for all widget states, then the
 * disabled state gets its own text and button colours. The second pass must stay last, because
 * setting a role without naming a state overwrites the disabled colour as well.
 */
#include "ui/shell/qt_theme.h"

#include "ui/shell/painting.h"

#include <initializer_list>
#include <utility>

namespace quorvel {

QPalette qtPalette(const AppTheme& theme) {
    const AppPalette& p = theme.palette();
    const std::uint32_t primary = theme.color(color::ColorRole::primary);
    QPalette palette;
    // Tooltips swap the text and background colours, so they stand out against the window.
    // Highlight is the primary colour at a fifth of full alpha, so selected text can keep the
    // normal text colour.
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
        palette.setColor(role, qColor(argb));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, qColor(p.textMuted));
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, qColor(p.surfaceMuted));
    return palette;
}

}  // namespace quorvel
