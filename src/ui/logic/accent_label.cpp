/*
 * Finds the translated name of an accent by looking up its colour in accentOptions and reading the
 * AppTexts member at the same index, so both arrays must keep the same order.
 */
#include "ui/logic/accent_label.h"

#include <array>
#include <cstddef>

namespace quorvel {

namespace {

using Name = std::string_view AppTexts::*;

// In the order of accentOptions.
constexpr std::array<Name, accentOptions.size()> names{
    &AppTexts::accentOrange, &AppTexts::accentLightBlue, &AppTexts::accentSkyBlue,
    &AppTexts::accentTeal,   &AppTexts::accentGreen,     &AppTexts::accentLemon,
    &AppTexts::accentAmber,  &AppTexts::accentRose,      &AppTexts::accentPink,
    &AppTexts::accentPurple, &AppTexts::accentIndigo,    &AppTexts::accentGraphite,
};

}  // namespace

std::string_view accentLabel(const AppTexts& localizations, const AccentOption& option) {
    for (std::size_t i = 0; i < accentOptions.size(); ++i) {
        if (accentOptions[i].color == option.color) {
            // A names list that is too short still compiles and leaves null member pointers at its
            // end, which must not be read here.
            return localizations.*names[i];
        }
    }
    return option.label;
}

}  // namespace quorvel
