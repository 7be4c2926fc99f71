#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// An accent colour the user can pick; `label` is its Chinese name.
struct AccentOption {
    std::string_view label;
    std::uint32_t color;  // 0xAARRGGBB
};

// In the order of the dots in the settings sheet; the first is the default accent.
inline constexpr std::array<AccentOption, 12> accentOptions{{
    {"橘红", 0xFFD84315},
    {"淡蓝", 0xFF3B82F6},
    {"天青", 0xFF0EA5E9},
    {"青绿", 0xFF0D9488},
    {"翠绿", 0xFF16A34A},
    {"柠檬", 0xFFEAB308},
    {"琥珀", 0xFFD97706},
    {"玫红", 0xFFE11D48},
    {"粉", 0xFFEC4899},
    {"紫", 0xFF7C3AED},
    {"靛蓝", 0xFF4F46E5},
    {"石墨", 0xFF475569},
}};

}  // namespace quorvel
