# What players get: the game, its content, a desktop entry, icons, the software centre's description and a
# manual page. The game finds its content from its own folder, so the install prefix may change at install.
# The content goes to DATADIR, which a distribution may set to share/games; what the desktop reads stays in
# DATAROOTDIR, where the desktop looks.

set(STEELHOLD_ID org.example.steelhold CACHE STRING "The software centre's name for the game, as a reversed address")
set(STEELHOLD_WEBSITE https://example.org/steelhold CACHE STRING
    "Where the game's pages are published; the software centre links to it and shows docs/pictures/ from it")

install(TARGETS steelhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION ${CMAKE_INSTALL_DATADIR}/steelhold PATTERN *.md EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/steelhold.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/steelhold.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${STEELHOLD_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${STEELHOLD_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/steelhold.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(icon ${PROJECT_SOURCE_DIR}/content/sprites/app_icon.svg)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME steelhold.svg)
# The tidy build links nothing, so it cannot draw them.
if(NOT STEELHOLD_TIDY)
  set(sizes 16 22 24 32 48 64 128 256 512)
  set(icons)
  foreach(size ${sizes})
    list(APPEND icons ${PROJECT_BINARY_DIR}/icons/${size}x${size}/apps/steelhold.png)
  endforeach()
  # A sanitized build's tool would fail on the leaks of the libraries that it uses.
  add_custom_command(OUTPUT ${icons}
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                             $<TARGET_FILE:steelhold-icons> ${icon} ${PROJECT_BINARY_DIR}/icons steelhold ${sizes}
                     DEPENDS steelhold-icons ${icon}
                     COMMENT "Drawing the icons")
  add_custom_target(icons ALL DEPENDS ${icons})
  install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
endif()
