# The translations: each content/locale/LANG.po is compiled with msgfmt (Debian package gettext)
# into LANG.mo in the build folder's locale/, where the game reads it (NL_LOCALE_DIR). The browser
# build packs the same folder.

find_program(NL_MSGFMT msgfmt)
if(NOT NL_MSGFMT)
  message(FATAL_ERROR "msgfmt is needed to build the translations (Debian package gettext)")
endif()

set(NL_LOCALE_OUT "${CMAKE_BINARY_DIR}/locale")
file(GLOB NL_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/locale/*.po)
set(NL_MO_FILES)
foreach(po ${NL_PO_FILES})
  get_filename_component(lang "${po}" NAME_WE)
  set(mo "${NL_LOCALE_OUT}/${lang}.mo")
  add_custom_command(OUTPUT "${mo}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${NL_LOCALE_OUT}"
    COMMAND ${NL_MSGFMT} --check -o "${mo}" "${po}"
    DEPENDS "${po}"
    COMMENT "Compiling the ${lang} translation"
    VERBATIM)
  list(APPEND NL_MO_FILES "${mo}")
endforeach()
add_custom_target(nl_locale ALL DEPENDS ${NL_MO_FILES})
file(MAKE_DIRECTORY "${NL_LOCALE_OUT}")
