# Fails when a folder includes one that stands above it, or, in the play
# layer, reaches one of its components by type name (ComponentOf(...,
# "MenuManager"), a binding run from code: a call by name reaches up unseen
# by the compiler). The engine layer stands alone and the game builds
# on it; in the play layer the kitchen stands above the menus, the clocks and
# the characters, which reach it through the shift's own interface
# (state/ShiftEvents.hpp); the menus stand above the clocks and the
# characters, which ask them through state/MenuRequests.hpp.
#     cmake -DROOT=/path/to/source -P tools/check_engine_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P check_engine_includes.cmake")
endif()
# Each rule: a folder, then the folders it must not include.
set(rules
  "engine state kitchen clocks characters menus channel game"
  "menus kitchen"
  "clocks kitchen menus"
  "characters kitchen menus")
set(found "")
set(checked 0)
foreach(rule IN LISTS rules)
  string(REPLACE " " ";" rule "${rule}")
  list(POP_FRONT rule folder)
  list(JOIN rule "|" alternatives)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  list(LENGTH files n)
  math(EXPR checked "${checked} + ${n}")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${alternatives})/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      string(STRIP "${line}" line)
      list(APPEND found "${rel}: ${line}")
    endforeach()
  endforeach()
  if(folder STREQUAL "engine")
    continue()
  endif()
  # The component types of the folders above: one header per class, named after it.
  set(types "")
  foreach(above IN LISTS rule)
    file(GLOB headers "${ROOT}/${above}/*.hpp")
    foreach(h IN LISTS headers)
      get_filename_component(type "${h}" NAME_WE)
      list(APPEND types "${type}")
    endforeach()
  endforeach()
  if(NOT types)
    continue()
  endif()
  list(JOIN types "|" names)
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "(ComponentOf|GetComponent|RunBinding|Call)[ \t]*\\(.*\"(${names})\"")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      string(STRIP "${line}" line)
      list(APPEND found "${rel}: calls up by name: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " shown)
  message(FATAL_ERROR "a folder reaches one above it:\n  ${shown}")
endif()
message(STATUS "${checked} files of engine/, menus/, clocks/ and characters/ include no folder above them")
