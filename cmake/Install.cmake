# The installation layout, the icons, the desktop entry, the manual page and the Debian package.
#
# The game opens DOMINOS.HLP from the folder that holds its program file. Installed, the program
# lives in lib/zarvane/, with DOMINOS.HLP and help-images/ beside it as relative links to
# share/zarvane/, where architecture-independent files belong; games/zarvane (the games' folder on
# the PATH, as Debian keeps games) is a relative link to the program. The program's folder is
# where the link resolves to (Qt reads /proc/self/exe), so a start through games/zarvane still
# finds its help. (In the build folder, cmake/HelpDocument.cmake places the help beside the
# program.) The tests of all this are in tests/install.

include(GNUInstallDirs)

get_filename_component(ZARVANE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

set(ZARVANE_INSTALL_PROGRAMDIR "lib/zarvane" CACHE STRING
    "Folder, under the prefix, of the program file with its help document beside it")
set(ZARVANE_INSTALL_SHAREDIR "${CMAKE_INSTALL_DATADIR}/zarvane" CACHE STRING
    "Folder, under the prefix, of the help document and its pictures")
set(ZARVANE_INSTALL_GAMESDIR "games" CACHE STRING
    "Folder, under the prefix, of the command that starts the game (a link to the program)")

# Who answers for the package: the address of the repository's commits.
set(ZARVANE_MAINTAINER "Zarvane maintainers <maintainers@users.noreply.c-seed-33bbb886.example>")
# The Debian revision of the package built from this version.
set(ZARVANE_DEBIAN_REVISION 1)
set(ZARVANE_DEBIAN_VERSION "${PROJECT_VERSION}-${ZARVANE_DEBIAN_REVISION}")

# ---------------------------------------------------------------------------------------------
# The help document and its pictures (cmake/HelpDocument.cmake names them).

install(FILES "${ZARVANE_HELP_DOCUMENT}" DESTINATION "${ZARVANE_INSTALL_SHAREDIR}")
install(FILES ${ZARVANE_HELP_IMAGES} DESTINATION "${ZARVANE_INSTALL_SHAREDIR}/help-images")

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
# The program and the links.

# Writes, at install time, a relative link LINK (under the prefix) pointing at TARGET (under the
# prefix), so that the installed tree can be moved or staged anywhere.
function(zarvane_install_link link target)
  get_filename_component(link_folder "${link}" DIRECTORY)
  file(RELATIVE_PATH relative "/prefix/${link_folder}" "/prefix/${target}")
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link}\")
    get_filename_component(folder \"\${link}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${folder}\")
    message(STATUS \"Installing: \${link} -> ${relative}\")
    file(CREATE_LINK \"${relative}\" \"\${link}\" SYMBOLIC)
  ")
endfunction()

if(ZARVANE_GUI)
  install(TARGETS zarvane RUNTIME DESTINATION "${ZARVANE_INSTALL_PROGRAMDIR}")
  zarvane_install_link("${ZARVANE_INSTALL_PROGRAMDIR}/DOMINOS.HLP" "${ZARVANE_INSTALL_SHAREDIR}/DOMINOS.HLP")
  zarvane_install_link("${ZARVANE_INSTALL_PROGRAMDIR}/help-images" "${ZARVANE_INSTALL_SHAREDIR}/help-images")
  zarvane_install_link("${ZARVANE_INSTALL_GAMESDIR}/zarvane" "${ZARVANE_INSTALL_PROGRAMDIR}/zarvane")
  # Stripped for the package as Debian strips (dh_strip): the sections a program does not need to
  # run go too. CPack's own strip has run just before.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              --strip-unneeded
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZARVANE_INSTALL_PROGRAMDIR}/zarvane\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  ")
endif()

# ---------------------------------------------------------------------------------------------
# The licence, in Debian's machine-readable copyright format, and the package's changelog.

file(STRINGS "${ZARVANE_ROOT}/LICENSE" license_lines)
set(ZARVANE_LICENSE_TEXT "")
set(in_terms FALSE)
foreach(line IN LISTS license_lines)
  if(line MATCHES "^Permission is hereby granted")
    set(in_terms TRUE)
  endif()
  if(NOT in_terms)
    continue()
  endif()
  if(line STREQUAL "")
    string(APPEND ZARVANE_LICENSE_TEXT " .\n")
  else()
    string(APPEND ZARVANE_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" ZARVANE_LICENSE_TEXT "${ZARVANE_LICENSE_TEXT}")
configure_file("${ZARVANE_ROOT}/data/debian/copyright.in" "${CMAKE_BINARY_DIR}/doc/copyright" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/doc/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

configure_file("${ZARVANE_ROOT}/data/debian/changelog.in" "${CMAKE_BINARY_DIR}/doc/changelog.Debian" @ONLY)
if(ZARVANE_GZIP)
  set(zarvane_changelog_output "${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz")
  add_custom_command(
    OUTPUT "${zarvane_changelog_output}"
    COMMAND "${ZARVANE_GZIP}" -9nkf "${CMAKE_BINARY_DIR}/doc/changelog.Debian"
    DEPENDS "${CMAKE_BINARY_DIR}/doc/changelog.Debian"
    COMMENT "Compressing the package's changelog"
    VERBATIM)
  add_custom_target(zarvane_changelog ALL DEPENDS "${zarvane_changelog_output}")
  install(FILES "${zarvane_changelog_output}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
install(FILES "${ZARVANE_ROOT}/data/debian/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME zarvane)

# ---------------------------------------------------------------------------------------------
# The Debian package: scripts/package.sh (the package preset, Debian's build flags, cpack).

set(CPACK_PACKAGE_NAME "zarvane")
set(CPACK_PACKAGE_VENDOR "Zarvane developers")
set(CPACK_PACKAGE_CONTACT "${ZARVANE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw dominoes against the computer")
# Lines under 80 columns; CPack indents them for the control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zarvane is a desktop game of draw dominoes with the double-six set, played"
  "with the mouse against a novice or an expert computer. Games in progress"
  "can be saved and opened again, and each player's wins and losses can be"
  "kept day by day.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZARVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZARVANE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps finds the Qt and C++ libraries; the rest are loaded at run time and not linked:
# Qt's platform plugins (xcb) and the fonts the window's layout measures with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
