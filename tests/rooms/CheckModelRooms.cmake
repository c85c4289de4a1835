# The rooms of src/model and the one order they include each other in, lowest
# first. A file includes only its own room and the rooms before it, so no room
# reaches up and no two rooms include each other:
#   resources, core            the floors: the picture list; the shared state,
#                              the parameter table, files on disk, the seams
#   program                    one program: its record, layout, packing, head
#   banks                      the banks' owner, its hooks, the bank labels
#   transfer                   the rules of the bank transfers
#   files                      file formats, the librarian, the data file
#   midi                       messages to and from the instrument
#   controls, views/classic,   the rules of the drawn controls and the views
#   views/expert
#   phantom, generator         the phantom banks; the generators and genetics
#   bankwindow                 the bank window's rules
#   tools                      the program tools, which call the bank window
# A new room has to be placed in the order before it may include anything.
# Includes are read in every form: "model/x/y.h", "../x/y.h" and "y.h" (the
# two last from the including file's folder); a quoted include that leads
# out of the model is a fault as well.
#
#   cmake -DMODEL_DIR=<path to src/model> -P CheckModelRooms.cmake
if(NOT MODEL_DIR OR NOT IS_DIRECTORY "${MODEL_DIR}")
  message(FATAL_ERROR "MODEL_DIR must name the src/model folder")
endif()
get_filename_component(MODEL_DIR "${MODEL_DIR}" ABSOLUTE)

set(order resources core program banks transfer files midi controls views/classic views/expert phantom generator
          bankwindow tools)

include(${CMAKE_CURRENT_LIST_DIR}/RoomOf.cmake)

file(GLOB_RECURSE files RELATIVE "${MODEL_DIR}" "${MODEL_DIR}/*.h" "${MODEL_DIR}/*.cpp")
list(SORT files)
set(faults "")
foreach(file IN LISTS files)
  room_of("${file}" from)
  list(FIND order "${from}" fromStep)
  if(fromStep EQUAL -1)
    string(APPEND faults "\n  src/model/${file}: its room \"${from}\" has no place in the order")
    continue()
  endif()
  includes_of("${MODEL_DIR}" model "${file}" targets writtens outside)
  foreach(written IN LISTS outside)
    string(APPEND faults "\n  src/model/${file} (${from}) includes ${written}, which is not in the model")
  endforeach()
  foreach(target written IN ZIP_LISTS targets writtens)
    room_of("${target}" to)
    if(to STREQUAL from)
      continue()
    endif()
    list(FIND order "${to}" toStep)
    if(toStep EQUAL -1 OR toStep GREATER fromStep)
      string(APPEND faults "\n  src/model/${file} (${from}) includes ${written} (${to})")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that break the order of the rooms of src/model:${faults}")
endif()
list(LENGTH files count)
message(STATUS "The rooms of src/model keep their order (${count} files).")
