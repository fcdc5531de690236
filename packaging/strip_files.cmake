# Run by CPack after installing the components into its staging folder and
# before packing them: strips every ELF file there as dh_strip does, the
# symbol tables and the .comment and .note sections (the compiler's
# version strings); a shared library keeps only what the dynamic linker
# needs (--strip-unneeded).
file(GLOB_RECURSE _files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(_file IN LISTS _files)
  if(IS_SYMLINK ${_file})
    continue()
  endif()
  file(READ ${_file} _magic LIMIT 4 HEX)
  if(NOT _magic STREQUAL "7f454c46")  # "\x7fELF"
    continue()
  endif()
  set(_how --remove-section=.comment --remove-section=.note)
  get_filename_component(_name ${_file} NAME)
  if(_name MATCHES "\\.so(\\.|$)")
    list(APPEND _how --strip-unneeded)
  endif()
  execute_process(COMMAND ${CPACK_BARFONT_STRIP} ${_how} ${_file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
