# The installation layout: the program, its help, the icons, the desktop entry, the software
# centres' data and the manual page. debian/ packs the same tree (scripts/package.sh).
#
# The program is games/zarvane, in the games' folder on the PATH, as Debian keeps games. Its help
# document and the help's pictures are architecture-independent data, in share/zarvane/. The game
# looks for DOMINOS.HLP beside its program file first (the build folder, where
# cmake/HelpDocument.cmake places it), then in that data folder, which it reaches from its own
# folder by the relative path worked out here: the installed tree can be moved or staged anywhere.
# The tests of all this are in tests/install.

include(GNUInstallDirs)

get_filename_component(ZARVANE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

set(ZARVANE_INSTALL_GAMESDIR "games" CACHE STRING
    "Folder, under the prefix, of the program (the games' folder on the PATH)")
set(ZARVANE_INSTALL_SHAREDIR "${CMAKE_INSTALL_DATADIR}/zarvane" CACHE STRING
    "Folder, under the prefix, of the help document and its pictures")

# The data folder as the installed program finds it from its own folder (../share/zarvane).
if(IS_ABSOLUTE "${ZARVANE_INSTALL_SHAREDIR}")
  set(ZARVANE_HELP_FROM_PROGRAM "${ZARVANE_INSTALL_SHAREDIR}")
elseif(IS_ABSOLUTE "${ZARVANE_INSTALL_GAMESDIR}")
  set(ZARVANE_HELP_FROM_PROGRAM "${CMAKE_INSTALL_PREFIX}/${ZARVANE_INSTALL_SHAREDIR}")
else()
  file(RELATIVE_PATH ZARVANE_HELP_FROM_PROGRAM "/prefix/${ZARVANE_INSTALL_GAMESDIR}"
       "/prefix/${ZARVANE_INSTALL_SHAREDIR}")
endif()
if(ZARVANE_GUI)
  # Only the file that reads it, so that the rest of the front end does not depend on it.
  set_property(SOURCE "${ZARVANE_ROOT}/src/qt/System.cpp" TARGET_DIRECTORY zarvane_qt APPEND
               PROPERTY COMPILE_DEFINITIONS "ZARVANE_HELP_FROM_PROGRAM=\"${ZARVANE_HELP_FROM_PROGRAM}\"")
endif()

# ---------------------------------------------------------------------------------------------
# The help document and its pictures (cmake/HelpDocument.cmake names them).

install(FILES "${ZARVANE_HELP_DOCUMENT}" DESTINATION "${ZARVANE_INSTALL_SHAREDIR}")
install(FILES ${ZARVANE_HELP_IMAGES} DESTINATION "${ZARVANE_INSTALL_SHAREDIR}/help-images")
foreach(language IN LISTS ZARVANE_HELP_LANGUAGES)
  install(FILES "${PROJECT_SOURCE_DIR}/help/${language}/DOMINOS.HLP" DESTINATION "${ZARVANE_INSTALL_SHAREDIR}/${language}")
endforeach()

# ---------------------------------------------------------------------------------------------
# The icon: scalable, and the fixed sizes rendered from it (16 from its own pixel-grid drawing).

set(ZARVANE_ICON_SIZES 16 32 48 64 128 256)
find_program(ZARVANE_RSVG_CONVERT rsvg-convert)
if(ZARVANE_RSVG_CONVERT)
  set(zarvane_icon_outputs "")
  foreach(size IN LISTS ZARVANE_ICON_SIZES)
    if(size EQUAL 16)
      set(source "${ZARVANE_ROOT}/data/icons/zarvane-16.svg")
    else()
      set(source "${ZARVANE_ROOT}/data/icons/zarvane.svg")
    endif()
    set(folder "${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
    add_custom_command(
      OUTPUT "${folder}/zarvane.png"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
      COMMAND "${ZARVANE_RSVG_CONVERT}" -w ${size} -h ${size} -o "${folder}/zarvane.png" "${source}"
      DEPENDS "${source}"
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    list(APPEND zarvane_icon_outputs "${folder}/zarvane.png")
    install(FILES "${folder}/zarvane.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  add_custom_target(zarvane_icons ALL DEPENDS ${zarvane_icon_outputs})
else()
  # Playing from the build folder needs no icons; installing and packaging do, and the install
  # layout test checks them.
  message(STATUS "rsvg-convert (package librsvg2-bin) was not found: only the scalable icon "
                 "will be installed. scripts/install-deps.sh test installs it.")
endif()

install(FILES "${ZARVANE_ROOT}/data/icons/zarvane.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# The desktop entry and the software-centre data about the game: the entry's name is the
# component id the metainfo file gives, so that software centres pair them.
set(ZARVANE_APP_ID "io.github.zarvane.zarvane")
set(ZARVANE_DESKTOP_FILE "${ZARVANE_ROOT}/data/${ZARVANE_APP_ID}.desktop")
set(ZARVANE_METAINFO_FILE "${ZARVANE_ROOT}/data/${ZARVANE_APP_ID}.metainfo.xml")
install(FILES "${ZARVANE_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ZARVANE_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# ---------------------------------------------------------------------------------------------
# The manual page, in section 6 (games), compressed as Debian keeps manual pages.

set(ZARVANE_MANUAL_PAGE "${ZARVANE_ROOT}/data/zarvane.6")
find_program(ZARVANE_GZIP gzip)
if(ZARVANE_GZIP)
  set(zarvane_manual_output "${CMAKE_BINARY_DIR}/man/zarvane.6.gz")
  add_custom_command(
    OUTPUT "${zarvane_manual_output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/man"
    COMMAND ${CMAKE_COMMAND} -E copy "${ZARVANE_MANUAL_PAGE}" "${CMAKE_BINARY_DIR}/man/zarvane.6"
    COMMAND "${ZARVANE_GZIP}" -9nf "${CMAKE_BINARY_DIR}/man/zarvane.6"
    DEPENDS "${ZARVANE_MANUAL_PAGE}"
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(zarvane_manual ALL DEPENDS "${zarvane_manual_output}")
else()
  set(zarvane_manual_output "${ZARVANE_MANUAL_PAGE}")
endif()
install(FILES "${zarvane_manual_output}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# ---------------------------------------------------------------------------------------------
# The program. Debian's tools strip it into the package (and its debugging symbols beside it).

if(ZARVANE_GUI)
  install(TARGETS zarvane RUNTIME DESTINATION "${ZARVANE_INSTALL_GAMESDIR}")
endif()
