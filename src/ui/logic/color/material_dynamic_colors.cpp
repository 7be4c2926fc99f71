/*
 * Declares the colour roles in one constexpr table, built by small factories that fill in what a
 * group of roles shares. An entry stores its tone and backgrounds as plain function pointers
 * taking the scheme, so the templates here turn constants into such functions. Some container
 * tones are computed from the seed or a palette instead. dynamicColor indexes the table by role,
 * and resolving an entry leads through its background to another entry. Those references must end
 * at an entry without a background, as the surfaces do, or resolution would never finish.
 */
#include "ui/logic/color/material_dynamic_colors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/logic/color/dislike_analyzer.h"
#include "ui/logic/color/dynamic_scheme.h"

namespace quorvel::color {
namespace {

using R = ColorRole;
using P = PaletteRole;

// The tones are template arguments because a lambda capturing them could not convert to the
// function pointer an entry holds. byBrightness<40, 80> yields 40 in a light scheme and 80 in a
// dark one.
template <int Light, int Dark>
double byBrightness(const DynamicScheme& scheme) {
    return scheme.isDark ? Dark : Light;
}

template <int Tone>
double always(const DynamicScheme&) {
    return Tone;
}

// Read from the scheme on each call, since the key colour's tone depends on the generated palette
// and cannot be a constant in the table.
template <PaletteRole Palette>
double keyColorTone(const DynamicScheme& scheme) {
    return scheme.palette(Palette).keyColor().tone();
}

// Wraps a fixed role as a background function, for roles whose background does not depend on
// brightness.
template <ColorRole Role>
ColorRole on(const DynamicScheme&) {
    return Role;
}

// The surface that accents are checked against: the one furthest from their tone.
ColorRole highestSurface(const DynamicScheme& scheme) {
    // Resolves to tone 24 in a dark scheme and 87 in a light one. Accents at 80 and 40 contrast
    // less with these than with the surfaces at 6 and 98, so a ratio kept here holds there too.
    return scheme.isDark ? R::surfaceBright : R::surfaceDim;
}

// Steps the tone away from `tone` until the hue reaches `chroma`, stopping when the chroma is
// within 0.4 or starts to fall.
double findDesiredChromaByTone(double hue, double chroma, double tone, bool byDecreasingTone) {
    // If the starting tone already gives the chroma, the loop is skipped and that tone is
    // returned.
    double answer = tone;
    Hct closest = Hct::from(hue, chroma, tone);
    double chromaPeak = closest.chroma();
    while (closest.chroma() < chroma) {
        answer += byDecreasingTone ? -1.0 : 1.0;
        const Hct candidate = Hct::from(hue, chroma, answer);
        // Asked for chroma 16 with 14 found at tone 90, 15 at 89 and 15.7 at 88, the search ends
        // at 88, which is within 0.4. A fall below the peak ends it too, because this hue may
        // never reach the chroma.
        if (chromaPeak > candidate.chroma() || std::abs(candidate.chroma() - chroma) < 0.4) {
            break;
        }
        // The closest colour only drives the loop condition; the value returned is the last tone
        // tried.
        if (std::abs(candidate.chroma() - chroma) < std::abs(closest.chroma() - chroma)) {
            closest = candidate;
        }
        chromaPeak = std::max(chromaPeak, candidate.chroma());
    }
    return answer;
}

// The container keeps the seed's own tone in both brightnesses, so pairing moves the accent first
// and the container only when the range or the 50-59 band demands it.
double primaryContainerTone(const DynamicScheme& scheme) {
    return scheme.sourceColor.tone();
}

// Starts at 90 and darkens in a light scheme, starts at 30 and lightens in a dark one, moving
// towards the middle tones until the palette's chroma is reached.
double secondaryContainerTone(const DynamicScheme& scheme) {
    return findDesiredChromaByTone(scheme.secondaryPalette.hue(), scheme.secondaryPalette.chroma(),
                                   scheme.isDark ? 30.0 : 90.0, !scheme.isDark);
}

// Takes the tertiary palette at the seed's tone. A dark yellow-green there, say hue 100, chroma 30
// and tone 50, is lifted to about tone 70; other colours stay near the seed's tone.
double tertiaryContainerTone(const DynamicScheme& scheme) {
    return fixIfDisliked(scheme.tertiaryPalette.hct(scheme.sourceColor.tone())).tone();
}

// Works from the container's preferred tone, before pairing may move it. The entry also names the
// container as background, so resolveTone checks this result against the resolved container and
// replaces it if the ratio is lost.
template <double (*ContainerTone)(const DynamicScheme&)>
double onContainerTone(const DynamicScheme& scheme) {
    return DynamicColor::foregroundTone(ContainerTone(scheme), 4.5);
}

// The container is roleA with polarity nearer, so it is the nearer one in both brightnesses. In a
// light scheme with seed tone 40, primaryContainer stays at 40 and primary, which also prefers 40,
// moves to 30. With stayTogether false, an accent alone in the 50-59 band steps out without moving
// its container.
constexpr ToneDeltaPair containerPair(ColorRole container, ColorRole accent) {
    return {container, accent, 10.0, TonePolarity::nearer, false};
}

// Polarity lighter makes the fixed colour nearer in a light scheme and the dim one nearer in a
// dark scheme. Their preferred 90 and 80 are exactly 10 apart in the right direction either way,
// so both brightnesses show the same tones.
constexpr ToneDeltaPair fixedPair(ColorRole fixed, ColorRole fixedDim) {
    return {fixed, fixedDim, 10.0, TonePolarity::lighter, true};
}

// Accents, containers and fixed colours are backgrounds drawn on the highest surface.
constexpr DynamicColor onHighestSurface(ColorRole role, std::string_view name, PaletteRole palette,
                                        DynamicColor::ToneOf tone, double minContrast,
                                        ToneDeltaPair pair) {
    // The shared background matters for pairing: resolvePairTone measures both members against the
    // background of whichever one was asked for.
    return {.role = role,
            .name = name,
            .palette = palette,
            .tone = tone,
            .isBackground = true,
            .background = highestSurface,
            .minContrast = minContrast,
            .toneDeltaPair = pair};
}

// Accents keep 10 tones from their container.
constexpr DynamicColor accent(ColorRole role, std::string_view name, PaletteRole palette,
                              ColorRole container) {
    // The pair lists the container first, exactly as the container's own entry does; a different
    // order or delta would let the two entries resolve to conflicting tones.
    return onHighestSurface(role, name, palette, byBrightness<40, 80>, 4.5,
                            containerPair(container, role));
}

constexpr DynamicColor container(ColorRole role, std::string_view name, PaletteRole palette,
                                 DynamicColor::ToneOf tone, ColorRole accentRole) {
    // Every tone meets a ratio of 1.0, so contrast never moves a container; only pairing can.
    return onHighestSurface(role, name, palette, tone, 1.0, containerPair(role, accentRole));
}

constexpr DynamicColor fixed(ColorRole role, std::string_view name, PaletteRole palette,
                             DynamicColor::ToneOf tone, ToneDeltaPair pair) {
    return onHighestSurface(role, name, palette, tone, 1.0, pair);
}

constexpr DynamicColor onFixed(ColorRole role, std::string_view name, PaletteRole palette,
                               DynamicColor::ToneOf tone, DynamicColor::RoleOf fixedDim,
                               DynamicColor::RoleOf fixedRole, double minContrast) {
    // The dim variant comes first because it is the harder background for dark text. Tone 30
    // reaches about 5.5 against 80, above the 4.5 asked for, and more against 90, so the preferred
    // tone survives both checks.
    return {.role = role,
            .name = name,
            .palette = palette,
            .tone = tone,
            .background = fixedDim,
            .secondBackground = fixedRole,
            .minContrast = minContrast};
}

constexpr DynamicColor surface(ColorRole role, std::string_view name, PaletteRole palette,
                               DynamicColor::ToneOf tone) {
    // Without a background, resolveTone returns the declared tone before any contrast or band
    // check. These entries therefore end the chains that other roles follow.
    return {.role = role, .name = name, .palette = palette, .tone = tone, .isBackground = true};
}

constexpr DynamicColor plain(ColorRole role, std::string_view name, PaletteRole palette,
                             DynamicColor::ToneOf tone) {
    // Key colours, inverseSurface, shadow and scrim also take their declared tone unchanged.
    return {.role = role, .name = name, .palette = palette, .tone = tone};
}

constexpr DynamicColor onColor(ColorRole role, std::string_view name, PaletteRole palette,
                               DynamicColor::ToneOf tone, DynamicColor::RoleOf background,
                               double minContrast) {
    // The preferred tone holds only while the ratio does. White on a light scheme's primary at
    // tone 40 reaches about 6.5, short of 7; no tone does better, as black reaches about 3.3, so
    // onPrimary stays at 100.
    return {.role = role,
            .name = name,
            .palette = palette,
            .tone = tone,
            .background = background,
            .minContrast = minContrast};
}

// Entries must follow the declaration order of ColorRole, since lookup uses the role's value as
// the index. The names are string literals, so the views stay valid for the whole run.
constexpr std::array<DynamicColor, colorRoleCount> colors{{
    plain(R::primaryPaletteKeyColor, "primaryPaletteKeyColor", P::primary,
          keyColorTone<P::primary>),
    plain(R::secondaryPaletteKeyColor, "secondaryPaletteKeyColor", P::secondary,
          keyColorTone<P::secondary>),
    plain(R::tertiaryPaletteKeyColor, "tertiaryPaletteKeyColor", P::tertiary,
          keyColorTone<P::tertiary>),
    plain(R::neutralPaletteKeyColor, "neutralPaletteKeyColor", P::neutral,
          keyColorTone<P::neutral>),
    plain(R::neutralVariantPaletteKeyColor, "neutralVariantPaletteKeyColor", P::neutralVariant,
          keyColorTone<P::neutralVariant>),
    surface(R::background, "background", P::neutral, byBrightness<98, 6>),
    onColor(R::onBackground, "onBackground", P::neutral, byBrightness<10, 90>, on<R::background>,
            3.0),
    surface(R::surface, "surface", P::neutral, byBrightness<98, 6>),
    surface(R::surfaceDim, "surfaceDim", P::neutral, byBrightness<87, 6>),
    surface(R::surfaceBright, "surfaceBright", P::neutral, byBrightness<98, 24>),
    surface(R::surfaceContainerLowest, "surfaceContainerLowest", P::neutral, byBrightness<100, 4>),
    surface(R::surfaceContainerLow, "surfaceContainerLow", P::neutral, byBrightness<96, 10>),
    surface(R::surfaceContainer, "surfaceContainer", P::neutral, byBrightness<94, 12>),
    surface(R::surfaceContainerHigh, "surfaceContainerHigh", P::neutral, byBrightness<92, 17>),
    surface(R::surfaceContainerHighest, "surfaceContainerHighest", P::neutral,
            byBrightness<90, 22>),
    onColor(R::onSurface, "onSurface", P::neutral, byBrightness<10, 90>, highestSurface, 7.0),
    surface(R::surfaceVariant, "surfaceVariant", P::neutralVariant, byBrightness<90, 30>),
    onColor(R::onSurfaceVariant, "onSurfaceVariant", P::neutralVariant, byBrightness<30, 80>,
            highestSurface, 4.5),
    plain(R::inverseSurface, "inverseSurface", P::neutral, byBrightness<20, 90>),
    onColor(R::inverseOnSurface, "inverseOnSurface", P::neutral, byBrightness<95, 20>,
            on<R::inverseSurface>, 7.0),
    onColor(R::outline, "outline", P::neutralVariant, byBrightness<50, 60>, highestSurface, 3.0),
    onColor(R::outlineVariant, "outlineVariant", P::neutralVariant, byBrightness<80, 30>,
            highestSurface, 1.0),
    plain(R::shadow, "shadow", P::neutral, always<0>),
    plain(R::scrim, "scrim", P::neutral, always<0>),
    surface(R::surfaceTint, "surfaceTint", P::primary, byBrightness<40, 80>),

    accent(R::primary, "primary", P::primary, R::primaryContainer),
    onColor(R::onPrimary, "onPrimary", P::primary, byBrightness<100, 20>, on<R::primary>, 7.0),
    container(R::primaryContainer, "primaryContainer", P::primary, primaryContainerTone,
              R::primary),
    onColor(R::onPrimaryContainer, "onPrimaryContainer", P::primary,
            onContainerTone<primaryContainerTone>, on<R::primaryContainer>, 4.5),
    onColor(R::inversePrimary, "inversePrimary", P::primary, byBrightness<80, 40>,
            on<R::inverseSurface>, 4.5),

    accent(R::secondary, "secondary", P::secondary, R::secondaryContainer),
    onColor(R::onSecondary, "onSecondary", P::secondary, byBrightness<100, 20>, on<R::secondary>,
            7.0),
    container(R::secondaryContainer, "secondaryContainer", P::secondary, secondaryContainerTone,
              R::secondary),
    onColor(R::onSecondaryContainer, "onSecondaryContainer", P::secondary,
            onContainerTone<secondaryContainerTone>, on<R::secondaryContainer>, 4.5),

    accent(R::tertiary, "tertiary", P::tertiary, R::tertiaryContainer),
    onColor(R::onTertiary, "onTertiary", P::tertiary, byBrightness<100, 20>, on<R::tertiary>, 7.0),
    container(R::tertiaryContainer, "tertiaryContainer", P::tertiary, tertiaryContainerTone,
              R::tertiary),
    onColor(R::onTertiaryContainer, "onTertiaryContainer", P::tertiary,
            onContainerTone<tertiaryContainerTone>, on<R::tertiaryContainer>, 4.5),

    accent(R::error, "error", P::error, R::errorContainer),
    onColor(R::onError, "onError", P::error, byBrightness<100, 20>, on<R::error>, 7.0),
    container(R::errorContainer, "errorContainer", P::error, byBrightness<90, 30>, R::error),
    onColor(R::onErrorContainer, "onErrorContainer", P::error, byBrightness<30, 90>,
            on<R::errorContainer>, 4.5),

    fixed(R::primaryFixed, "primaryFixed", P::primary, always<90>,
          fixedPair(R::primaryFixed, R::primaryFixedDim)),
    fixed(R::primaryFixedDim, "primaryFixedDim", P::primary, always<80>,
          fixedPair(R::primaryFixed, R::primaryFixedDim)),
    onFixed(R::onPrimaryFixed, "onPrimaryFixed", P::primary, always<10>, on<R::primaryFixedDim>,
            on<R::primaryFixed>, 7.0),
    onFixed(R::onPrimaryFixedVariant, "onPrimaryFixedVariant", P::primary, always<30>,
            on<R::primaryFixedDim>, on<R::primaryFixed>, 4.5),

    fixed(R::secondaryFixed, "secondaryFixed", P::secondary, always<90>,
          fixedPair(R::secondaryFixed, R::secondaryFixedDim)),
    fixed(R::secondaryFixedDim, "secondaryFixedDim", P::secondary, always<80>,
          fixedPair(R::secondaryFixed, R::secondaryFixedDim)),
    onFixed(R::onSecondaryFixed, "onSecondaryFixed", P::secondary, always<10>,
            on<R::secondaryFixedDim>, on<R::secondaryFixed>, 7.0),
    onFixed(R::onSecondaryFixedVariant, "onSecondaryFixedVariant", P::secondary, always<30>,
            on<R::secondaryFixedDim>, on<R::secondaryFixed>, 4.5),

    fixed(R::tertiaryFixed, "tertiaryFixed", P::tertiary, always<90>,
          fixedPair(R::tertiaryFixed, R::tertiaryFixedDim)),
    fixed(R::tertiaryFixedDim, "tertiaryFixedDim", P::tertiary, always<80>,
          fixedPair(R::tertiaryFixed, R::tertiaryFixedDim)),
    onFixed(R::onTertiaryFixed, "onTertiaryFixed", P::tertiary, always<10>, on<R::tertiaryFixedDim>,
            on<R::tertiaryFixed>, 7.0),
    onFixed(R::onTertiaryFixedVariant, "onTertiaryFixedVariant", P::tertiary, always<30>,
            on<R::tertiaryFixedDim>, on<R::tertiaryFixed>, 4.5),
}};

// Runs at compile time. A swapped or misplaced entry fails the comparison, and so does a table
// that is too short, because its trailing elements are zero-initialized and carry role value 0.
constexpr bool isIndexedByRole() {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (colors[i].role != static_cast<ColorRole>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(isIndexedByRole(), "the table lists the roles in declaration order");

}  // namespace

// The index is not range-checked, so the role must be a declared one. The reference points into
// static storage and may be kept.
const DynamicColor& dynamicColor(ColorRole role) {
    return colors[static_cast<std::size_t>(role)];
}

std::string_view roleName(ColorRole role) {
    return dynamicColor(role).name;
}

}  // namespace quorvel::color
