# The game and its assets go into one folder, with a link in bin/, so the installed tree runs from any prefix.

set(game_folder lib/quiverly)
install(TARGETS quiverly DESTINATION ${game_folder})
install(DIRECTORY ${built_assets} DESTINATION ${game_folder})
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quiverly.svg)

# The desktop entry names the prefix, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/quiverly.desktop.in\" \"${PROJECT_BINARY_DIR}/quiverly.desktop\" @ONLY)
    file(CREATE_LINK ../${game_folder}/quiverly \"${PROJECT_BINARY_DIR}/CMakeFiles/quiverly\" SYMBOLIC)")
install(FILES ${PROJECT_BINARY_DIR}/quiverly.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/CMakeFiles/quiverly DESTINATION bin)
