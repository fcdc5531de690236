# Run by CPack once it has built the packages: writes what CMake 3.25's DEB
# generator has no variable for, package by package (<id> is the package
# name as a C identifier):
#   CPACK_BARFONT_MULTI_ARCH_<id>  the Multi-Arch field
#   CPACK_BARFONT_LDCONFIG_<id>    a shared library: the ldconfig trigger in
#                                  place of the postinst and postrm that
#                                  CPack writes to call ldconfig
# (CPack goes on when this script fails; the package test reads the
# results.)
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND dpkg-deb --field ${_deb} Package
    OUTPUT_VARIABLE _name OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(MAKE_C_IDENTIFIER ${_name} _id)
  if(NOT CPACK_BARFONT_MULTI_ARCH_${_id} AND NOT CPACK_BARFONT_LDCONFIG_${_id})
    continue()
  endif()
  set(_tree ${_deb}.tree)
  file(REMOVE_RECURSE ${_tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${_deb} ${_tree} COMMAND_ERROR_IS_FATAL ANY)
  if(CPACK_BARFONT_MULTI_ARCH_${_id})
    file(READ ${_tree}/DEBIAN/control _control)
    string(STRIP "${_control}" _control)
    file(WRITE ${_tree}/DEBIAN/control
         "${_control}\nMulti-Arch: ${CPACK_BARFONT_MULTI_ARCH_${_id}}\n")
  endif()
  if(CPACK_BARFONT_LDCONFIG_${_id})
    foreach(_script postinst postrm)
      if(EXISTS ${_tree}/DEBIAN/${_script})
        file(STRINGS ${_tree}/DEBIAN/${_script} _lines REGEX "[a-z]")
        list(FILTER _lines EXCLUDE REGEX "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|\tldconfig|fi)$")
        if(_lines)
          message(FATAL_ERROR "${_name}: ${_script} does more than call ldconfig: ${_lines}")
        endif()
        file(REMOVE ${_tree}/DEBIAN/${_script})
      endif()
    endforeach()
    file(WRITE ${_tree}/DEBIAN/triggers "activate-noawait ldconfig\n")
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${_tree} ${_deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${_tree})
endforeach()
