# Fails when a translation is not whole: run with -P by cmake/Translations.cmake at build time,
# and by a test on a file made to fail. Each file is copied and brought up to date by lupdate, as
# `update_translations` would; the copy must then hold no unfinished message (one never
# translated, or one the sources have and the file lacks) and no obsolete or vanished one (one the
# game no longer has), and each translation must hold the placeholders (%1 to %9) of its English.
#
#   cmake -DLUPDATE=<lupdate> -DTS_FILES=<a;b> -DSOURCES=<x.cpp;y.cpp> -DOPTIONS=<lupdate options>
#         -DWORK=<scratch folder> -P CheckTranslations.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(
    COMMAND "${LUPDATE}" -silent ${OPTIONS} ${SOURCES} -ts "${copy}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${name}: lupdate failed:\n${out}")
    list(APPEND failed "${name}")
    continue()
  endif()
  file(STRINGS "${copy}" lines REGEX "type=\"(unfinished|obsolete|vanished)\"")
  list(LENGTH lines count)
  if(count GREATER 0)
    file(READ "${copy}" whole)
    # Each unwhole message with its English, so that the report says which.
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|obsolete|vanished)\"" bad "${whole}")
    set(report "")
    foreach(entry IN LISTS bad)
      string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "  \\2: \\1" entry "${entry}")
      string(APPEND report "${entry}\n")
    endforeach()
    message(SEND_ERROR "${name}: ${count} message(s) not translated or no longer in the game "
                       "(bring the file up to date with the update_translations target and translate):\n${report}")
    list(APPEND failed "${name}")
  endif()
  # Every placeholder of the English in its translation, and none it lacks: a %2 lost would drop
  # a name or a number from the player's screen.
  file(READ "${ts}" whole)
  string(REGEX REPLACE "<byte value=\"x[0-9a-fA-F]+\"/>" " " whole "${whole}")
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation[^>]*>[^<]*</translation>"
         pairs "${whole}")
  set(report "")
  foreach(pair IN LISTS pairs)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" english "${pair}")
    string(REGEX REPLACE "^.*<translation[^>]*>([^<]*)</translation>$" "\\1" translated "${pair}")
    string(REGEX MATCHALL "%[1-9]" wanted "${english}")
    string(REGEX MATCHALL "%[1-9]" given "${translated}")
    list(REMOVE_DUPLICATES wanted)
    list(REMOVE_DUPLICATES given)
    list(SORT wanted)
    list(SORT given)
    if(NOT "${wanted}" STREQUAL "${given}")
      string(APPEND report "  ${english}\n    -> ${translated}\n")
    endif()
  endforeach()
  if(report)
    message(SEND_ERROR "${name}: placeholders not kept:\n${report}")
    list(APPEND failed "${name}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Translations not whole: ${failed}")
endif()
