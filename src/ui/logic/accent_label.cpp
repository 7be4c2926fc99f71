#include "ui/logic/accent_label.h"

#include <array>
#include <cstddef>

namespace quorvel {

namespace {

using Name = std::string (AppLocalizations::*)() const;

// In the order of accentOptions.
constexpr std::array<Name, accentOptions.size()> names{
    &AppLocalizations::accentOrange,  &AppLocalizations::accentLightBlue,
    &AppLocalizations::accentSkyBlue, &AppLocalizations::accentTeal,
    &AppLocalizations::accentGreen,   &AppLocalizations::accentLemon,
    &AppLocalizations::accentAmber,   &AppLocalizations::accentRose,
    &AppLocalizations::accentPink,    &AppLocalizations::accentPurple,
    &AppLocalizations::accentIndigo,  &AppLocalizations::accentGraphite,
};

}  // namespace

std::string accentLabel(const AppLocalizations& localizations, const AccentOption& option) {
    for (std::size_t i = 0; i < accentOptions.size(); ++i) {
        if (accentOptions[i].color == option.color) {
            return (localizations.*names[i])();
        }
    }
    return std::string(option.label);
}

}  // namespace quorvel
