# The rooms of src/ui and the includes allowed between them. The roof (app)
# may include every room. A window room (banks, files, generator, midi,
# phantom, tools, transfer, views/classic, views/expert and any new one)
# includes only itself and the floors. A floor includes only itself and the
# floors below it: resources, then core, then controls, then menus. So no two
# rooms include each other and no floor reaches up.
#
#   cmake -DUI_DIR=<path to src/ui> -P CheckUiRooms.cmake
if(NOT UI_DIR OR NOT IS_DIRECTORY "${UI_DIR}")
  message(FATAL_ERROR "UI_DIR must name the src/ui folder")
endif()
get_filename_component(UI_DIR "${UI_DIR}" ABSOLUTE)

set(floors resources core controls menus)

include(${CMAKE_CURRENT_LIST_DIR}/RoomOf.cmake)

file(GLOB_RECURSE files RELATIVE "${UI_DIR}" "${UI_DIR}/*.h" "${UI_DIR}/*.cpp")
list(SORT files)
set(faults "")
foreach(file IN LISTS files)
  room_of("${file}" from)
  if(from STREQUAL "app")
    continue()
  endif()
  list(FIND floors "${from}" fromFloor)
  # The model, the port layer and the libraries lie outside the rooms.
  includes_of("${UI_DIR}" ui "${file}" targets writtens outside)
  foreach(target written IN ZIP_LISTS targets writtens)
    room_of("${target}" to)
    if(to STREQUAL from)
      continue()
    endif()
    list(FIND floors "${to}" toFloor)
    if(toFloor EQUAL -1 OR (NOT fromFloor EQUAL -1 AND toFloor GREATER fromFloor))
      string(APPEND faults "\n  src/ui/${file} (${from}) includes ${written} (${to})")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that break the order of the rooms of src/ui:${faults}")
endif()
list(LENGTH files count)
message(STATUS "The rooms of src/ui keep their order (${count} files).")
