#pragma once

#include <array>
#include <string_view>

namespace engnum {

// The prefix texts: each is a template with one "%s" for the formatted mantissa.
struct PrefixString {
    std::string_view identifier;
    std::string_view text;
};

namespace vxstrings {
inline constexpr PrefixString stryocto{"vxstrings.stryocto", "%s y"};
inline constexpr PrefixString strzepto{"vxstrings.strzepto", "%s z"};
inline constexpr PrefixString stratto{"vxstrings.stratto", "%s a"};
inline constexpr PrefixString strfemto{"vxstrings.strfemto", "%s f"};
inline constexpr PrefixString strpico{"vxstrings.strpico", "%s p"};
inline constexpr PrefixString strnano{"vxstrings.strnano", "%s n"};
inline constexpr PrefixString strmicro{"vxstrings.strmicro", "%s \u00b5"};
inline constexpr PrefixString strmilli{"vxstrings.strmilli", "%s m"};
inline constexpr PrefixString strunite{"vxstrings.strunite", "%s "};
inline constexpr PrefixString strkilo{"vxstrings.strkilo", "%s k"};
inline constexpr PrefixString strmega{"vxstrings.strmega", "%s M"};
inline constexpr PrefixString strgiga{"vxstrings.strgiga", "%s G"};
inline constexpr PrefixString strtera{"vxstrings.strtera", "%s T"};
inline constexpr PrefixString strpeta{"vxstrings.strpeta", "%s P"};
inline constexpr PrefixString strexa{"vxstrings.strexa", "%s E"};
inline constexpr PrefixString strzeta{"vxstrings.strzeta", "%s Z"};
inline constexpr PrefixString stryota{"vxstrings.stryota", "%s Y"};

// One row per power of ten from 10^-24 to 10^24 in steps of 10^3, ascending.
inline constexpr std::array<PrefixString, 17> all{stryocto, strzepto, stratto,  strfemto, strpico, strnano,
                                                  strmicro, strmilli, strunite, strkilo,  strmega, strgiga,
                                                  strtera,  strpeta,  strexa,   strzeta,  stryota};
} // namespace vxstrings

} // namespace engnum
