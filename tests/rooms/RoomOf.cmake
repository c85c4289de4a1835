# The room of a path below src/ui or src/model: its first folder; views/<name>
# for the views; "" for a file that lies in no folder.
function(room_of path out)
  string(REGEX MATCH "^[^/]+/" room "${path}")
  string(REGEX REPLACE "/$" "" room "${room}")
  if(room STREQUAL "views")
    string(REGEX MATCH "^views/[^/]+" room "${path}")
  endif()
  set(${out} "${room}" PARENT_SCOPE)
endfunction()
