# Which Number the build computes with (see src/engnum/number.h).
#
# long double where it is the x87 extended format (x86 with GCC, Clang or MinGW); elsewhere (MSVC,
# 64-bit ARM, Apple silicon) the software extended type from Boost.Multiprecision, which gives the
# same results. CORVANE_SOFT_EXTENDED=ON asks for the software type on x86 too.
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

check_cxx_source_compiles([=[
#include <limits>
using Limits = std::numeric_limits<long double>;
static_assert(Limits::digits == 64 && Limits::radix == 2 && Limits::max_exponent == 16384
                  && Limits::min_exponent == -16381,
              "long double is not the x87 extended format");
int main() { return 0; }
]=] CORVANE_LONG_DOUBLE_IS_X87_EXTENDED)

if(CORVANE_LONG_DOUBLE_IS_X87_EXTENDED)
  set(corvane_soft_default OFF)
else()
  set(corvane_soft_default ON)
endif()
option(CORVANE_SOFT_EXTENDED
  "Compute with the software extended type (Boost.Multiprecision) instead of long double"
  ${corvane_soft_default})
if(NOT CORVANE_SOFT_EXTENDED AND NOT CORVANE_LONG_DOUBLE_IS_X87_EXTENDED)
  message(FATAL_ERROR "This compiler's long double is not the x87 extended format: "
                      "configure with -DCORVANE_SOFT_EXTENDED=ON")
endif()

# Boost 1.81 or later: 1.74's type cuts some subtractions instead of rounding them. Only headers
# are used, by every build: the exact figures (engnum/rational.h) and the software Number.
find_package(Boost 1.81 REQUIRED)
# Seen from every directory (tests/differential builds the other kind too).
if(TARGET Boost::headers)
  set_target_properties(Boost::headers PROPERTIES IMPORTED_GLOBAL TRUE)
endif()
if(CORVANE_SOFT_EXTENDED)
  message(STATUS "Number: software extended type (Boost ${Boost_VERSION})")
else()
  message(STATUS "Number: long double (x87 extended)")
endif()

# Makes a library (and what links it) compute with the software type (soft true) or with long
# double.
function(corvane_number_type target soft)
  if(soft)
    target_compile_definitions(${target} PUBLIC CORVANE_SOFT_EXTENDED=1)
    target_link_libraries(${target} PUBLIC Boost::headers)
  else()
    target_compile_definitions(${target} PUBLIC CORVANE_SOFT_EXTENDED=0)
  endif()
endfunction()
