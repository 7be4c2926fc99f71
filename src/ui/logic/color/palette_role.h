#pragma once

namespace quorvel::color {

// The tonal palettes of a scheme.
enum class PaletteRole { primary, secondary, tertiary, neutral, neutralVariant, error };

}  // namespace quorvel::color
