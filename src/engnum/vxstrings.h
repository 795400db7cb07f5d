#pragma once

#include <array>
#include <string_view>

namespace engnum {

// The prefix texts: each is a template with one "%s" for the formatted mantissa.
namespace vxstrings {
inline constexpr std::string_view stryocto = "%s y";
inline constexpr std::string_view strzepto = "%s z";
inline constexpr std::string_view stratto = "%s a";
inline constexpr std::string_view strfemto = "%s f";
inline constexpr std::string_view strpico = "%s p";
inline constexpr std::string_view strnano = "%s n";
inline constexpr std::string_view strmicro = "%s \u00b5";
inline constexpr std::string_view strmilli = "%s m";
inline constexpr std::string_view strunite = "%s ";
inline constexpr std::string_view strkilo = "%s k";
inline constexpr std::string_view strmega = "%s M";
inline constexpr std::string_view strgiga = "%s G";
inline constexpr std::string_view strtera = "%s T";
inline constexpr std::string_view strpeta = "%s P";
inline constexpr std::string_view strexa = "%s E";
inline constexpr std::string_view strzeta = "%s Z";
inline constexpr std::string_view stryota = "%s Y";

// One row per power of ten from 10^-24 to 10^24 in steps of 10^3, ascending.
inline constexpr std::array<std::string_view, 17> all{
    stryocto, strzepto, stratto, strfemto, strpico, strnano, strmicro, strmilli, strunite,
    strkilo,  strmega,  strgiga, strtera,  strpeta, strexa,  strzeta,  stryota};
} // namespace vxstrings

} // namespace engnum
