# The game is built as a stack of layers, each a library that links only the
# layer below it (and through it the ones further down):
#
#   ports <- texts <- rules <- screen <- play <- records <- qt (the front end) <- app
#
# A layer's headers are included as "<layer>/File.h". Each layer puts on the
# include path a folder of the build tree that holds one link, named after the
# layer, to the layer's own sources; a layer therefore sees its own headers and
# those of the layers it links, and the header of a higher layer is simply not
# found: an include that runs upward does not build. So that this holds for
# headers no source of their own layer includes, every header is also compiled
# on its own with its layer's include path (zarvane_<layer>_headers, part of
# every build with the tests), which checks as well that it includes what it
# uses. A unity build never merges these: each check is its own translation unit.

# zarvane_layer(<name> [BELOW <layer>] HEADERS <file>... [SOURCES <file>...]
#               [NO_HEADER_CHECKS])
# Makes the library zarvane_<name> from the files listed, in the calling folder.
# A layer of headers alone is an interface library. NO_HEADER_CHECKS is for the
# top layer, which has nothing above it to reach for.
function(zarvane_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_HEADER_CHECKS" "BELOW" "HEADERS;SOURCES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zarvane_layer(${name}): unexpected ${arg_UNPARSED_ARGUMENTS}")
  endif()

  set(root "${PROJECT_BINARY_DIR}/include-roots/${name}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)

  set(target zarvane_${name})
  if(arg_SOURCES)
    add_library(${target} STATIC ${arg_SOURCES} ${arg_HEADERS})
    set(scope PUBLIC)
    target_compile_options(${target} PRIVATE ${ZARVANE_WARNINGS})
  else()
    add_library(${target} INTERFACE ${arg_HEADERS})
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} "${root}")
  if(arg_BELOW)
    target_link_libraries(${target} ${scope} zarvane_${arg_BELOW})
  endif()

  if(ZARVANE_TESTS AND NOT arg_NO_HEADER_CHECKS)
    set(checks "")
    foreach(header IN LISTS arg_HEADERS)
      string(REGEX REPLACE "\\.h$" ".cpp" check "${CMAKE_CURRENT_BINARY_DIR}/header-checks/${header}")
      file(CONFIGURE OUTPUT "${check}" CONTENT "#include \"${name}/${header}\"\n")
      list(APPEND checks "${check}")
    endforeach()
    add_library(${target}_headers OBJECT ${checks})
    set_target_properties(${target}_headers PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${target}_headers PRIVATE ${target})
    target_compile_options(${target}_headers PRIVATE ${ZARVANE_WARNINGS})
  endif()
endfunction()
