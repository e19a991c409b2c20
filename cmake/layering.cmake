# The layering the compiler checks: the engine (src/platform/) never sees a game header, and game
# code never sees SDL, OpenGL, EGL, OpenAL or Box2D.
#
# The engine: its headers are reached through a folder that holds only platform/, so "core/X.h"
# or "levels/X.h" from an engine file is not found.
set(NL_ENGINE_INCLUDE "${CMAKE_BINARY_DIR}/engine-include")
file(MAKE_DIRECTORY "${NL_ENGINE_INCLUDE}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/platform" "${NL_ENGINE_INCLUDE}/platform" SYMBOLIC)

# The game: linking those libraries privately to the engine keeps SDL's own folder off the game's
# path, but GLES2/, AL/, box2d/ and the rest sit in /usr/include, which every compile searches. So
# game targets search first a folder of stand-ins of the same names, each of which stops the
# compile and says why.
set(NL_FORBIDDEN_INCLUDE "${CMAKE_BINARY_DIR}/game-forbidden-include")
set(NL_FORBIDDEN_MESSAGE "game code does not use the engine's libraries")
function(nl_forbid_headers folder prefix)
  file(GLOB headers RELATIVE "${folder}" "${folder}/*.h")
  foreach(h ${headers})
    file(CONFIGURE OUTPUT "${NL_FORBIDDEN_INCLUDE}/${prefix}${h}" CONTENT
      "#error \"<${prefix}${h}>: ${NL_FORBIDDEN_MESSAGE}; ask the engine (src/platform/) instead\"\n")
  endforeach()
endfunction()
nl_forbid_headers(/usr/include/SDL2 "")
nl_forbid_headers(/usr/include/SDL2 "SDL2/")
foreach(dir GL GLES GLES2 GLES3 EGL KHR AL box2d)
  nl_forbid_headers(/usr/include/${dir} "${dir}/")
endforeach()

# What every game target compiles with: the stand-ins first, then the game's own headers.
add_library(nl_game_side INTERFACE)
target_include_directories(nl_game_side BEFORE INTERFACE "${NL_FORBIDDEN_INCLUDE}")
target_include_directories(nl_game_side INTERFACE "${CMAKE_SOURCE_DIR}/src")

# The engine's libraries, for the link step only, of whatever links the engine's objects.
function(nl_link_engine_libraries target)
  target_link_libraries(${target} INTERFACE $<LINK_ONLY:box2d::box2d> $<LINK_ONLY:PkgConfig::NL_SYS>)
endfunction()

# Both directions, as tests: small files that must not compile, built with the flags of the side
# they stand for. The stand-in's message (or the missing game header) is what the test looks for,
# so a probe that fails for another reason fails its test.
function(nl_layering_probe name header pass)
  set(source "${CMAKE_BINARY_DIR}/layering-probes/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include ${header}\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_test(NAME Layering.${name}
    COMMAND ${CMAKE_COMMAND} --build "${CMAKE_BINARY_DIR}" --target ${name})
  # Two builds at once in one tree would trip over each other.
  set_tests_properties(Layering.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pass}"
    RESOURCE_LOCK nl_build_tree)
endfunction()
