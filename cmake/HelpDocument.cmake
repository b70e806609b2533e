# The help document beside the program in the build folder: the game opens
# DOMINOS.HLP from the folder that holds its program file, so DOMINOS.HLP and
# help-images/ are copied next to ${CMAKE_BINARY_DIR}/zarvane, and each translated copy into a
# folder of its language's name beside them (es/DOMINOS.HLP), which the game opens when the
# desktop speaks that language (src/play/Help.h); the copies share the pictures. The game
# depends on zarvane_help; cmake/Install.cmake installs the same files.
#
# Beside them goes the marker that tells the program it runs from its build folder, where it
# keeps the player's history and saved games as it always has; it is never installed, so an
# installed copy keeps them in the player's data folder (src/qt/System.h).

set(ZARVANE_HELP_DOCUMENT "${PROJECT_SOURCE_DIR}/help/DOMINOS.HLP")
set(ZARVANE_HELP_LANGUAGES es pt_BR fr ar)
set(ZARVANE_HELP_IMAGES "")
foreach(name boneyard faces line-of-play main-window two-clicks zarvane)
  list(APPEND ZARVANE_HELP_IMAGES "${PROJECT_SOURCE_DIR}/help/help-images/${name}.png")
endforeach()

set(zarvane_help_outputs "${CMAKE_BINARY_DIR}/DOMINOS.HLP" "${CMAKE_BINARY_DIR}/zarvane-files-here")
foreach(image IN LISTS ZARVANE_HELP_IMAGES)
  get_filename_component(name "${image}" NAME)
  list(APPEND zarvane_help_outputs "${CMAKE_BINARY_DIR}/help-images/${name}")
endforeach()

set(zarvane_help_copies "")
set(zarvane_help_placing "")
foreach(language IN LISTS ZARVANE_HELP_LANGUAGES)
  set(copy "${PROJECT_SOURCE_DIR}/help/${language}/DOMINOS.HLP")
  list(APPEND zarvane_help_copies "${copy}")
  list(APPEND zarvane_help_outputs "${CMAKE_BINARY_DIR}/${language}/DOMINOS.HLP")
  list(APPEND zarvane_help_placing
       COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/${language}"
       COMMAND ${CMAKE_COMMAND} -E copy "${copy}" "${CMAKE_BINARY_DIR}/${language}/DOMINOS.HLP")
endforeach()

add_custom_command(
  OUTPUT ${zarvane_help_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/help-images"
  ${zarvane_help_placing}
  COMMAND ${CMAKE_COMMAND} -E copy "${ZARVANE_HELP_DOCUMENT}" "${CMAKE_BINARY_DIR}/DOMINOS.HLP"
  COMMAND ${CMAKE_COMMAND} -E copy ${ZARVANE_HELP_IMAGES} "${CMAKE_BINARY_DIR}/help-images/"
  COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/cmake/zarvane-files-here" "${CMAKE_BINARY_DIR}/"
  DEPENDS "${ZARVANE_HELP_DOCUMENT}" ${zarvane_help_copies} ${ZARVANE_HELP_IMAGES} "${PROJECT_SOURCE_DIR}/cmake/zarvane-files-here"
  COMMENT "Placing DOMINOS.HLP, its translated copies and its pictures beside the program"
  VERBATIM)
add_custom_target(zarvane_help ALL DEPENDS ${zarvane_help_outputs})
