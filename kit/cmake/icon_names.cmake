# Writes the table of Material Icons names and codepoints from the font package's scss list:
# cmake -DLIST=<_variables.scss> -DOUT=<file.inc> -P icon_names.cmake
# Lines of the list look like `"point_of_sale": f05c,`; the table is sorted by name so that a
# name is found by binary search ("!" sorts before every character of a name).
file(STRINGS "${LIST}" lines REGEX "^[ \t]*\"[a-z0-9_]+\": [0-9a-f]+,?$")
set(entries "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([a-z0-9_]+)\": ([0-9a-f]+)" _ "${line}")
    list(APPEND entries "${CMAKE_MATCH_1}!${CMAKE_MATCH_2}")
endforeach()
list(LENGTH entries count)
if(count LESS 1000)
    message(FATAL_ERROR "${LIST}: only ${count} icon names read; is it the Material Icons list?")
endif()
list(SORT entries COMPARE STRING)
set(text "// Material Icons by name, from ${LIST}; written by kit/cmake/icon_names.cmake.\n")
foreach(entry IN LISTS entries)
    string(REPLACE "!" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 code)
    string(APPEND text "{\"${name}\", 0x${code}},\n")
endforeach()
# Rewritten only when it changes, so the kit is not rebuilt for nothing.
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
