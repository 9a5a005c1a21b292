# What players get: the game, its content, a desktop entry and an icon. The game looks for its content in
# ../share/steelhold from wherever it lies, so these folders are fixed and any prefix works.

install(TARGETS steelhold RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION share/steelhold PATTERN *.md EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/content/sprites/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME steelhold.svg)

# The entry names the program by its whole path, and the prefix is only known while installing. It is written
# straight into the prefix, so that installs from one build into several prefixes at once do not share a file.
install(CODE "set(entry [[${PROJECT_SOURCE_DIR}/packaging/steelhold.desktop.in]])")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(program "${prefix}/bin/steelhold")
  set(icon "${prefix}/share/icons/hicolor/scalable/apps/steelhold.svg")
  set(written "$ENV{DESTDIR}${prefix}/share/applications/steelhold.desktop")
  message(STATUS "Installing: ${written}")
  configure_file("${entry}" "${written}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${written}")
]])
