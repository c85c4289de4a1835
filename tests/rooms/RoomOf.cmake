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

# What the file <root>/<file> includes within <root>, whose includes are
# written "<prefix>/x/y.h" (or <<prefix>/x/y.h>), "../x/y.h" or "y.h": the
# paths below <root> in <inside>, each as written at the same place of
# <inside_written>, and what it includes from elsewhere, as written, in
# <outside>.
function(includes_of root prefix file inside inside_written outside)
  get_filename_component(folder "${root}/${file}" DIRECTORY)
  file(STRINGS "${root}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*(\"|<${prefix}/)")
  set(in "")
  set(in_written "")
  set(out "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" written "${line}")
    if(written MATCHES "^${prefix}/")
      string(REGEX REPLACE "^${prefix}/" "" target "${written}")
      list(APPEND in "${target}")
      list(APPEND in_written "${written}")
    else()
      get_filename_component(resolved "${folder}/${written}" ABSOLUTE)
      file(RELATIVE_PATH target "${root}" "${resolved}")
      if(target MATCHES "^\\.\\./" OR NOT EXISTS "${resolved}")
        list(APPEND out "${written}")
      else()
        list(APPEND in "${target}")
        list(APPEND in_written "${written}")
      endif()
    endif()
  endforeach()
  set(${inside} "${in}" PARENT_SCOPE)
  set(${inside_written} "${in_written}" PARENT_SCOPE)
  set(${outside} "${out}" PARENT_SCOPE)
endfunction()
