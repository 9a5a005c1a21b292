# Compiler flags, the compiler cache and the linker, shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(STEELHOLD_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation flag for the engine and the services")
set(STEELHOLD_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation flag for the game and its tools")
option(STEELHOLD_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
# On for the dev preset and in CI. Off by default, so that another compiler's new warnings stop no one's build.
option(STEELHOLD_WERROR "Treat warnings as errors" OFF)

set(warnings_as_errors)
if(STEELHOLD_WERROR)
  set(warnings_as_errors -Werror)
endif()
# Contraction is off so that a seed plays out alike at every optimisation level.
add_compile_options(-Wall -Wextra ${warnings_as_errors} -Wno-missing-field-initializers -ffp-contract=off -pipe)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # g++ 12 raises these falsely inside the standard library.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread)
endif()

if(STEELHOLD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

option(STEELHOLD_TIDY "Run clang-tidy in place of the compiler; scripts/tidy builds only the objects" OFF)
find_program(CCACHE ccache)
if(STEELHOLD_TIDY)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/tidy-compile)
elseif(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached-compile ${PROJECT_SOURCE_DIR})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `result` to every .cpp under the given folders.
function(steelhold_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer is an object library: types register themselves, so the linker must drop nothing.
function(steelhold_layer name optimisation)
  steelhold_sources(sources ${ARGN})
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${optimisation})
  # A program gets the objects of every layer below the one that it links.
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES_DIRECT ${name})
  # An object library needs no other to be built first.
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# The header is named in angle brackets so that no absolute path reaches the compiler cache.
function(steelhold_precompile target)
  set(headers <engine/Engine.h> <map> <unordered_map> ${ARGN})
  if(STEELHOLD_TIDY)
    # clang cannot read g++'s precompiled headers, so it is given them as plain includes.
    list(TRANSFORM headers REPLACE "^<(.*)>$" "SHELL:-include \\1")
    target_compile_options(${target} PRIVATE ${headers})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()
