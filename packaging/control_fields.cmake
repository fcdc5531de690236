# Run by CPack once it has built the packages: writes the control fields
# that CMake 3.25's DEB generator has no variable for. A package with
# CPACK_BARFONT_MULTI_ARCH_<package, as a C identifier> set gets that
# Multi-Arch field. (CPack goes on when this script fails; the package test
# reads the field.)
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND dpkg-deb --field ${_deb} Package
    OUTPUT_VARIABLE _name OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(MAKE_C_IDENTIFIER ${_name} _id)
  if(NOT CPACK_BARFONT_MULTI_ARCH_${_id})
    continue()
  endif()
  set(_tree ${_deb}.tree)
  file(REMOVE_RECURSE ${_tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${_deb} ${_tree} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${_tree}/DEBIAN/control _control)
  string(STRIP "${_control}" _control)
  file(WRITE ${_tree}/DEBIAN/control
       "${_control}\nMulti-Arch: ${CPACK_BARFONT_MULTI_ARCH_${_id}}\n")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${_tree} ${_deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${_tree})
endforeach()
