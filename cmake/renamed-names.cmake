# The table of renamed content names (tools/content/renamed-names.json) goes into the engine as a
# string, so that the content check can name the new word wherever the game runs, the browser
# included. Editing the table reconfigures the build.
set(NL_RENAMED_NAMES_JSON "${CMAKE_SOURCE_DIR}/tools/content/renamed-names.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${NL_RENAMED_NAMES_JSON}")
file(READ "${NL_RENAMED_NAMES_JSON}" NL_RENAMED_NAMES_TEXT)
set(NL_RENAMED_NAMES_SOURCE "${CMAKE_BINARY_DIR}/generated/RenamedNamesTable.cpp")
file(CONFIGURE OUTPUT "${NL_RENAMED_NAMES_SOURCE}" CONTENT
  "namespace nl {\nextern const char kRenamedNamesTable[];\nconst char kRenamedNamesTable[] = R\"table(@NL_RENAMED_NAMES_TEXT@)table\";\n}  // namespace nl\n"
  @ONLY)
