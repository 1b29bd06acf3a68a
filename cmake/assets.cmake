# Lays out assets/ beside the programs: our own files, and the system's copy of the typeface with its licence.

find_path(QUIVERLY_FONT_FOLDER LeagueSpartan-Bold.otf REQUIRED
    PATHS /usr/share/fonts/opentype/league-spartan DOC "The folder that holds League Spartan")
find_file(QUIVERLY_FONT_LICENCE NAMES copyright OFL.txt NO_DEFAULT_PATH
    PATHS /usr/share/doc/fonts-league-spartan ${QUIVERLY_FONT_FOLDER} REQUIRED DOC "League Spartan's licence")

set(fonts Medium Bold Black)
list(TRANSFORM fonts REPLACE ".+" "${QUIVERLY_FONT_FOLDER}/LeagueSpartan-\\0.otf")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

set(built_assets ${PROJECT_BINARY_DIR}/assets)
add_custom_command(
    OUTPUT ${built_assets}/fonts/LICENCE.txt
    DEPENDS ${asset_files} ${fonts}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${built_assets}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${built_assets}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${built_assets}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${built_assets}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${QUIVERLY_FONT_LICENCE} ${built_assets}/fonts/LICENCE.txt
    COMMENT "Copying the assets"
    VERBATIM)
add_custom_target(copy_assets ALL DEPENDS ${built_assets}/fonts/LICENCE.txt)
