# The usual hardening for every build of the program with GCC or Clang on ELF systems: stack
# protector, fortified libc calls, relocations made read-only once resolved at start-up, and a
# position-independent executable. Windows (PE) builds get none of the ELF linker flags.
include_guard(GLOBAL)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  add_compile_options(-fstack-protector-strong)
  # The fortified calls only work with the optimiser on, and in sanitizer builds they would
  # stand in front of the sanitizers' own checks of the same calls.
  if(NOT CORVANE_SANITIZE AND NOT CORVANE_FUZZ)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
