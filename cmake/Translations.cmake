# The game's translations: translations/zarvane_<language>.ts, each made by lupdate from the
# catalogue's templates (src/texts, every one passing through text::Looked, which lupdate is told
# is its translate) and the front end's sources, with no source locations, so that the file is the
# same whoever runs lupdate. Whichever of the game's languages has a file is built: lrelease
# compiles it and the front end's library carries it among its resources (:/i18n/zarvane_es.qm).
#
# `cmake --build <folder> --target update_translations` brings the files up to date with the
# sources (new templates come in unfinished); the check below fails the build until every message
# is translated and none is left over.

set(ZARVANE_LANGUAGES es pt_BR fr ar)
# A translation added or removed configures the build again (the folder changes with it).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations")
set(ZARVANE_TS_FILES "")
foreach(language IN LISTS ZARVANE_LANGUAGES)
  set(file "${PROJECT_SOURCE_DIR}/translations/zarvane_${language}.ts")
  if(EXISTS "${file}")
    list(APPEND ZARVANE_TS_FILES "${file}")
  endif()
endforeach()

# What lupdate reads: the catalogue and the front end.
set(ZARVANE_TRANSLATED_SOURCES "${PROJECT_SOURCE_DIR}/src/texts/Catalogue.cpp")
get_target_property(zarvane_qt_sources zarvane_qt SOURCES)
foreach(source IN LISTS zarvane_qt_sources)
  if(source MATCHES "\\.cpp$")
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${PROJECT_SOURCE_DIR}/src/qt/${source}")
    endif()
    list(APPEND ZARVANE_TRANSLATED_SOURCES "${source}")
  endif()
endforeach()
set(ZARVANE_LUPDATE_OPTIONS -tr-function-alias translate+=Looked -locations none)
# The tests check the check on the same files and sources.
set(ZARVANE_TS_FILES "${ZARVANE_TS_FILES}" PARENT_SCOPE)
set(ZARVANE_TRANSLATED_SOURCES "${ZARVANE_TRANSLATED_SOURCES}" PARENT_SCOPE)

if(ZARVANE_TS_FILES)
  qt_add_translations(zarvane_qt
    TS_FILES ${ZARVANE_TS_FILES}
    RESOURCE_PREFIX /i18n
    SOURCES ${ZARVANE_TRANSLATED_SOURCES}
    LUPDATE_OPTIONS ${ZARVANE_LUPDATE_OPTIONS})

  # The build fails while a translation lacks a text, keeps one the game no longer has, or would
  # take in one lupdate finds in the sources.
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/translations-checked.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>"
            "-DTS_FILES=${ZARVANE_TS_FILES}" "-DSOURCES=${ZARVANE_TRANSLATED_SOURCES}"
            "-DOPTIONS=${ZARVANE_LUPDATE_OPTIONS}" "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations-check"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${ZARVANE_TS_FILES} ${ZARVANE_TRANSLATED_SOURCES} "${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake"
    COMMENT "Checking that every translation is whole"
    VERBATIM)
  add_custom_target(zarvane_translations_check ALL DEPENDS "${stamp}")
  add_dependencies(zarvane_qt zarvane_translations_check)
endif()
