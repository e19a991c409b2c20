# The art pipeline: every SVG of content/art is rasterised with rsvg-convert and packed, with the
# text font (Latin-1 and every character of content/locale/*.po) and the engine's own small
# pictures, onto atlas pages (atlas-N.rgba) described by atlas.json in the build folder. Which
# sprites share a page follows from the scenes, templates and animations that name them, so the
# pages are rebuilt when those change too. The engine finds the atlas there (NL_ATLAS_DIR), next
# to the executable, or through $NL_ATLAS.

find_program(NL_RSVG_CONVERT rsvg-convert)
if(NOT NL_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to build the art (Debian package librsvg2-bin)")
endif()
find_file(NL_FONT_FILE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT NL_FONT_FILE)
  message(WARNING "DejaVuSans.ttf not found (Debian package fonts-dejavu-core): text is not drawn")
  set(NL_FONT_FILE "")
endif()
set(NL_ART_ZOOM 2 CACHE STRING "Raster scale of the SVG art (an SVG's data-zoom overrides it)")

# A host tool: built optimised and without sanitizers whatever the preset, as it only runs at
# build time.
add_executable(nl_atlas_pack
  ${CMAKE_SOURCE_DIR}/tools/art/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/AtlasPacker.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/FontBaker.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/PageGrouping.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/SpriteTrim.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/SpriteUsage.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/SvgInfo.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/render/Image.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/render/PngWriter.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/render/BuiltinSprites.cpp)
target_include_directories(nl_atlas_pack PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(nl_atlas_pack SYSTEM PRIVATE /usr/include/stb)
target_link_libraries(nl_atlas_pack PRIVATE nlohmann_json::nlohmann_json)
target_compile_options(nl_atlas_pack PRIVATE ${NL_WARNINGS} -O2 -fno-sanitize=all)
target_link_options(nl_atlas_pack PRIVATE -fno-sanitize=all)

file(GLOB NL_ART_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*.svg)
# The font bakes the characters of the translations too.
file(GLOB NL_ART_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/locale/*.po)
file(GLOB NL_ART_USERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/scenes/*.json
     ${CMAKE_SOURCE_DIR}/content/templates/*.json ${CMAKE_SOURCE_DIR}/content/animations/*.json)
# The pages are named by the index, so the index stands for all of them.
set(NL_ATLAS_OUTPUTS ${CMAKE_BINARY_DIR}/atlas.json)
add_custom_command(
  OUTPUT ${NL_ATLAS_OUTPUTS}
  COMMAND nl_atlas_pack --svg-dir ${CMAKE_SOURCE_DIR}/content/art
          --content ${CMAKE_SOURCE_DIR}/content --font "${NL_FONT_FILE}"
          --rsvg ${NL_RSVG_CONVERT} --zoom ${NL_ART_ZOOM} --work ${CMAKE_BINARY_DIR}/art
          --out ${CMAKE_BINARY_DIR} --texts ${CMAKE_SOURCE_DIR}/content/locale
  DEPENDS nl_atlas_pack ${NL_ART_SVGS} ${NL_ART_USERS} ${CMAKE_SOURCE_DIR}/content/build-order.json
          ${NL_FONT_FILE} ${NL_ART_TEXTS}
  COMMENT "Rasterising content/art and packing the sprite atlas"
  VERBATIM)
add_custom_target(nl_atlas DEPENDS ${NL_ATLAS_OUTPUTS})

target_compile_definitions(nl_engine PUBLIC NL_ATLAS_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(nl_engine nl_atlas)

# The game and the tests read the atlas at run time; they are defined after this file is read.
function(nl_depend_on_atlas)
  foreach(target nightlight nl_tests nl_engine_tests)
    if(TARGET ${target})
      add_dependencies(${target} nl_atlas)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL nl_depend_on_atlas)

# GCC 12 reports false "restrict" overlaps inside std::string concatenation when it inlines at -O2
# and above (GCC bug 105329), which -Werror turns into a broken release build. Until the
# warning flags in CMakeLists.txt say so themselves, that one warning is switched off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(nl_engine PRIVATE -Wno-restrict)
  list(APPEND NL_WARNINGS -Wno-restrict)
endif()

# The PNG decoder and encoder are built optimised even in debug builds: tests compare pictures
# with PNGs.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/render/Image.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/render/PngWriter.cpp PROPERTIES COMPILE_OPTIONS "-O2")
