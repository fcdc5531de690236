# cmake -DCANDIDATES=<list> -P fonts_python_test.cmake
# Runs the interpreter search of fonts/ on the given candidates.
include(${CMAKE_CURRENT_LIST_DIR}/../fonts/fonttools_python.cmake)
barfont_find_fonttools_python(chosen ${CANDIDATES})
message(STATUS "chose ${chosen}")
