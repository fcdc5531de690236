# barfont_find_fonttools_python(<out> <candidate>...)
#
# Sets <out> to the first candidate interpreter that can import fontTools.
# Stops the configuration with a message naming every interpreter tried
# when none can. Candidates that do not exist are skipped.
function(barfont_find_fonttools_python out)
  set(tried "")
  foreach(candidate IN LISTS ARGN)
    if(NOT EXISTS "${candidate}" OR IS_DIRECTORY "${candidate}")
      continue()
    endif()
    list(APPEND tried "${candidate}")
    execute_process(COMMAND "${candidate}" -c "import fontTools"
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc EQUAL 0)
      set(${out} "${candidate}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(NOT tried)
    set(tried "none found")
  endif()
  list(JOIN tried ", " tried)
  message(FATAL_ERROR
    "No Python interpreter that imports fontTools, which the barcode fonts "
    "are built with (tried: ${tried}). Install Debian's python3-fonttools "
    "(scripts/install-deps does), or name an interpreter that has fontTools "
    "with -DBARFONT_PYTHON=/path/to/python3.")
endfunction()
