# The build's check of the translations (cmake/CheckTranslations.cmake) passes on a whole
# translation and fails on each way one can fall short: a message left unfinished, one the game no
# longer has, one the sources have that the file lacks, and a placeholder dropped. Run with -P:
#
#   cmake -DCHECK=<CheckTranslations.cmake> -DLUPDATE=<lupdate> -DTS=<a whole .ts> -DSOURCES=<x;y>
#         -DWORK=<scratch folder> -P check-translations-test.cmake

cmake_minimum_required(VERSION 3.25)

set(options -tr-function-alias translate+=Looked -locations none)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${TS}" whole)
get_filename_component(name "${TS}" NAME)

# Each case: a name, and what is done to a whole file.
# The first message left unfinished.
string(FIND "${whole}" "<translation>" at)
string(SUBSTRING "${whole}" 0 ${at} head)
string(SUBSTRING "${whole}" ${at} -1 tail)
string(FIND "${tail}" "</translation>" end)
string(SUBSTRING "${tail}" 0 ${end} first)
string(SUBSTRING "${tail}" ${end} -1 rest)
string(REPLACE "<translation>" "<translation type=\"unfinished\">" first "${first}")
set(unfinished "${head}${first}${rest}")
# A message the game never had, finished: lupdate marks it vanished.
string(REPLACE "</context>" "    <message>\n        <source>No such text in the game</source>\n        <translation>Ningún texto</translation>\n    </message>\n</context>" gone "${whole}")
# The first message dropped: lupdate adds it back unfinished.
string(FIND "${whole}" "<message>" m)
string(FIND "${whole}" "</message>" e)
math(EXPR e "${e} + 10")
string(SUBSTRING "${whole}" 0 ${m} before)
string(SUBSTRING "${whole}" ${e} -1 after)
set(missing "${before}${after}")

# A placeholder dropped from a finished translation.
string(REGEX MATCH "<translation>[^<%]*%1[^<]*</translation>" with_placeholder "${whole}")
string(REPLACE "%1" "" without_placeholder "${with_placeholder}")
string(REPLACE "${with_placeholder}" "${without_placeholder}" placeholder "${whole}")

set(failures 0)
foreach(case whole unfinished gone missing placeholder)
  file(MAKE_DIRECTORY "${WORK}/${case}")
  file(WRITE "${WORK}/${case}/${name}" "${${case}}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} "-DLUPDATE=${LUPDATE}" "-DTS_FILES=${WORK}/${case}/${name}" "-DSOURCES=${SOURCES}"
            "-DOPTIONS=${options}" "-DWORK=${WORK}/${case}/check" -P "${CHECK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(case STREQUAL "whole")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "the whole translation was refused:\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(status EQUAL 0)
    message(SEND_ERROR "the check passed a translation with a message ${case}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${case}: refused, as it should be")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) wrong")
endif()
