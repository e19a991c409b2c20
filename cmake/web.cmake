# The browser build: the engine, the game and the web platform layer compiled with Emscripten into
# build/web/ (the page, the wasm, the packed content and the app's manifest, icons and service
# worker). Nothing else is put there: the static server serves that folder only.
#
# Box2D comes from tools/web/box2d.sh (Debian's source package, built with emcc); the atlas is the
# one the native build packs (the packer is a host tool), named by NL_HOST_ATLAS_DIR.

set(NL_BOX2D_PREFIX "" CACHE PATH "Box2D 2.4.1 built for wasm (tools/web/box2d.sh prints it)")
set(NL_HOST_ATLAS_DIR "" CACHE PATH "A native build folder that holds atlas.json and its pages")
set(NL_SITE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is put")
if(NOT EXISTS "${NL_BOX2D_PREFIX}/lib/libbox2d.a")
  message(FATAL_ERROR "NL_BOX2D_PREFIX must name Box2D built for wasm (run tools/web/box2d.sh)")
endif()
if(NOT EXISTS "${NL_HOST_ATLAS_DIR}/atlas.json")
  message(FATAL_ERROR "NL_HOST_ATLAS_DIR must name a native build folder with atlas.json")
endif()

# Header-only libraries from the machine, without putting all of /usr/include (the host's libc)
# on emcc's path.
set(NL_WEB_INCLUDE "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${NL_WEB_INCLUDE}")
file(CREATE_LINK /usr/include/nlohmann "${NL_WEB_INCLUDE}/nlohmann" SYMBOLIC)
file(GLOB NL_STB_HEADERS /usr/include/stb/*.h)
foreach(h ${NL_STB_HEADERS})
  get_filename_component(name ${h} NAME)
  file(CREATE_LINK ${h} "${NL_WEB_INCLUDE}/${name}" SYMBOLIC)
endforeach()

file(GLOB_RECURSE NL_ENGINE_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER NL_ENGINE_SOURCES EXCLUDE REGEX "src/platform/(desktop|web)/.*")
file(GLOB_RECURSE NL_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
file(GLOB_RECURSE NL_GAME_SOURCES CONFIGURE_DEPENDS
  src/core/*.cpp src/tilt/*.cpp src/actors/*.cpp src/camera/*.cpp src/map/*.cpp
  src/gallery/*.cpp src/levels/*.cpp)

# Wasm exceptions rather than the JavaScript ones: a bad content file is caught and reported, and
# the JavaScript kind would slow every call that may throw.
# Emscripten's library has coroutines only under std::experimental, which clang 14 calls deprecated.
set(NL_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  -Wno-deprecated-experimental-coroutine)
set(NL_WEB_FLAGS -fwasm-exceptions)
include(cmake/renamed-names.cmake)
add_executable(nightlight ${NL_ENGINE_SOURCES} "${NL_RENAMED_NAMES_SOURCE}" ${NL_GAME_SOURCES} ${NL_WEB_SOURCES})
target_include_directories(nightlight PRIVATE src)
target_include_directories(nightlight SYSTEM PRIVATE "${NL_WEB_INCLUDE}" "${NL_BOX2D_PREFIX}/include")
target_compile_options(nightlight PRIVATE ${NL_WARNINGS} ${NL_WEB_FLAGS})
target_compile_definitions(nightlight PRIVATE NL_CONTENT_DIR="/content" NL_ATLAS_DIR="/atlas"
  NL_LOCALE_DIR="/locale")
target_link_libraries(nightlight PRIVATE "${NL_BOX2D_PREFIX}/lib/libbox2d.a")

# The content and the atlas are packed into one preloaded file; the shell page shows its progress.
# LZ4 keeps the package compressed in the page's memory and unpacks what is read as it is read:
# unpacked, the atlas pages alone held some 60 MiB of a phone's memory for the whole visit.
set(NL_ATLAS_STAGE "${CMAKE_BINARY_DIR}/atlas-stage")
include(cmake/locale.cmake)
add_dependencies(nightlight nl_locale)
file(GLOB NL_CONTENT_FILES CONFIGURE_DEPENDS content/*)
target_link_options(nightlight PRIVATE ${NL_WEB_FLAGS}
  # Debian's emcc 3.1.6 fails in its HTML minifier; the page is small anyway.
  -sMINIFY_HTML=0
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sLZ4=1
  -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_main,_nl_web_debug_state,_nl_web_storage_loaded,_nl_web_debug_component,_nl_web_recent_frames
  -lopenal -lidbfs.js --js-library "${CMAKE_SOURCE_DIR}/src/platform/web/WebLibrary.js"
  "SHELL:--shell-file '${CMAKE_SOURCE_DIR}/tools/web/shell.html'"
  "SHELL:--preload-file '${CMAKE_SOURCE_DIR}/content@/content'"
  # The art's sources are drawn into the atlas at build time; the page never reads them.
  "SHELL:--exclude-file '*.svg'"
  # The translations are read compiled, from /locale.
  "SHELL:--exclude-file '*.po'" "SHELL:--exclude-file '*.pot'"
  "SHELL:--preload-file '${NL_LOCALE_OUT}@/locale'"
  "SHELL:--preload-file '${NL_ATLAS_STAGE}@/atlas'")
set_target_properties(nightlight PROPERTIES SUFFIX ".html" OUTPUT_NAME "index"
  RUNTIME_OUTPUT_DIRECTORY "${NL_SITE_DIR}"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/tools/web/shell.html;${CMAKE_SOURCE_DIR}/src/platform/web/WebLibrary.js")

# Only the atlas itself goes into the package, not the rest of the native build folder.
add_custom_target(nl_web_atlas
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${NL_ATLAS_STAGE}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${NL_ATLAS_STAGE}"
  COMMAND sh -c "cp '${NL_HOST_ATLAS_DIR}'/atlas.json '${NL_HOST_ATLAS_DIR}'/atlas-*.rgba '${NL_ATLAS_STAGE}'/"
  VERBATIM)
add_dependencies(nightlight nl_web_atlas)

# The installable app around the page.
add_custom_command(TARGET nightlight POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/tools/web/site" "${NL_SITE_DIR}"
  COMMAND node "${CMAKE_SOURCE_DIR}/tools/web/stamp-worker.js" "${NL_SITE_DIR}"
  VERBATIM)
# Gzipped copies beside the big files, which the static server hands to browsers that take them.
find_program(NL_GZIP gzip REQUIRED)
add_custom_command(TARGET nightlight POST_BUILD
  COMMAND ${NL_GZIP} -kf "${NL_SITE_DIR}/index.data" "${NL_SITE_DIR}/index.wasm" "${NL_SITE_DIR}/index.js"
  VERBATIM)
find_program(NL_RSVG_CONVERT rsvg-convert REQUIRED)
add_custom_command(TARGET nightlight POST_BUILD
  COMMAND ${NL_RSVG_CONVERT} -w 192 -h 192 -o "${NL_SITE_DIR}/icon-192.png" "${CMAKE_SOURCE_DIR}/tools/web/icon.svg"
  COMMAND ${NL_RSVG_CONVERT} -w 512 -h 512 -o "${NL_SITE_DIR}/icon-512.png" "${CMAKE_SOURCE_DIR}/tools/web/icon.svg"
  COMMAND ${NL_RSVG_CONVERT} -w 264 -h 264 -o "${NL_SITE_DIR}/dreamwalker.png" "${CMAKE_SOURCE_DIR}/content/art/actor_dreamwalker.svg"
  VERBATIM)
