# Debian packages, one for each install component, built by `make package`
# (CPack's DEB generator) into build/packages/:
#
#   component  package        contents
#   program    barfont        the program, desktop entry, icons, metainfo,
#                             its man page
#   encode     barfont-encode the batch command, its man page and bash
#                             completion: no Qt, for servers and scripts
#   fonts      fonts-barfont  the barcode faces and their metainfo
#   lib        libbarfont1    the C library
#   dev        libbarfont-dev its header, pkg-config file and CMake package
#   python     python3-barfont  the Python module over the library
#   calc       libreoffice-barfont  the Calc add-in, unpacked as a shared
#                             extension that loads libbarfont1's library
#                             (when the LibreOffice SDK is there)
#
# An install() names its component (the default is program). Another
# package is one more barfont_package() call below and COMPONENT <name> on
# its install() calls.

set(BARFONT_MAINTAINER "The barfont Authors <barfont@example.org>"
    CACHE STRING "Maintainer field of the Debian packages")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME barfont)
set(CPACK_PACKAGE_VENDOR "The barfont Authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as dh_strip strips, .comment and .note included
# (strip_files.cmake), not by CPack's plain strip.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_files.cmake)
set(CPACK_BARFONT_STRIP ${CMAKE_STRIP})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE barfont)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BARFONT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/control_fields.cmake)

# The copyright file, with the licence texts from LICENSE and fonts/OFL.txt
# in the paragraph form that Debian's copyright format asks for.
function(barfont_license_paragraph out file start)
  file(READ ${file} _text)
  string(FIND "${_text}" "${start}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "${file}: no \"${start}\"")
  endif()
  string(SUBSTRING "${_text}" ${_at} -1 _text)
  string(STRIP "${_text}" _text)
  string(REGEX REPLACE "\n" "\n " _text " ${_text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" _text "${_text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" _text "${_text}")
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()
barfont_license_paragraph(BARFONT_LICENSE_EXPAT ${PROJECT_SOURCE_DIR}/LICENSE "Permission")
barfont_license_paragraph(BARFONT_LICENSE_OFL ${PROJECT_SOURCE_DIR}/fonts/OFL.txt
                          "SIL OPEN FONT LICENSE")
set(_doc ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${_doc}/copyright @ONLY)

# The changelog, dated in the form Debian's changelogs use.
execute_process(COMMAND date -u -R -d ${BARFONT_RELEASE_DATE}
  OUTPUT_VARIABLE BARFONT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${_doc}/changelog @ONLY)
add_custom_command(
  OUTPUT ${_doc}/changelog.gz
  COMMAND gzip -9nkf ${_doc}/changelog
  DEPENDS ${_doc}/changelog
  VERBATIM)
add_custom_target(barfont_package_docs ALL DEPENDS ${_doc}/changelog.gz)

# barfont_package(<component> NAME <package> SECTION <section>
#   [ARCHITECTURE all] [MULTI_ARCH foreign] [DEPENDS <components>...]
#   [PACKAGE_DEPENDS <packages>] [RECOMMENDS <packages>]
#   SUMMARY <line> DESCRIPTION <lines>...)
# DESCRIPTION takes the lines of the long description ("." between
# paragraphs), with no semicolon: CMake would split the line there.
# The package's own Depends come from its binaries (dpkg-shlibdeps) and
# from the components it DEPENDS on, at the same version.
macro(barfont_package component)
  cmake_parse_arguments(_p ""
    "NAME;SECTION;ARCHITECTURE;MULTI_ARCH;PACKAGE_DEPENDS;RECOMMENDS;SUMMARY"
    "DEPENDS;DESCRIPTION" ${ARGN})
  string(TOUPPER ${component} _c)
  set(CPACK_DEBIAN_${_c}_PACKAGE_NAME ${_p_NAME})
  set(CPACK_DEBIAN_${_c}_PACKAGE_SECTION ${_p_SECTION})
  if(_p_ARCHITECTURE)
    set(CPACK_DEBIAN_${_c}_PACKAGE_ARCHITECTURE ${_p_ARCHITECTURE})
  endif()
  if(_p_PACKAGE_DEPENDS)
    set(CPACK_DEBIAN_${_c}_PACKAGE_DEPENDS ${_p_PACKAGE_DEPENDS})
  endif()
  if(_p_RECOMMENDS)
    set(CPACK_DEBIAN_${_c}_PACKAGE_RECOMMENDS ${_p_RECOMMENDS})
  endif()
  set(CPACK_COMPONENT_${_c}_DEPENDS ${_p_DEPENDS})
  list(JOIN _p_DESCRIPTION "\n" _description)
  set(CPACK_DEBIAN_${_c}_DESCRIPTION "${_p_SUMMARY}\n${_description}")
  list(APPEND CPACK_COMPONENTS_ALL ${component})
  # In the package only (CPack installs component by component), not by
  # `make install`.
  install(FILES ${_doc}/copyright ${_doc}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_p_NAME} COMPONENT ${component}
          EXCLUDE_FROM_ALL)
  if(_p_MULTI_ARCH)
    string(MAKE_C_IDENTIFIER ${_p_NAME} _id)
    set(CPACK_BARFONT_MULTI_ARCH_${_id} ${_p_MULTI_ARCH})
  endif()
endmacro()

barfont_package(program NAME barfont SECTION text
  DEPENDS fonts encode
  RECOMMENDS "qt6-wayland, qt6-translations-l10n"
  SUMMARY "barcode strings for barcode fonts"
  DESCRIPTION
    "barfont turns the data you type into the exact character string that a"
    "barcode font draws as a valid symbol: start and stop characters, guard"
    "bars, packed digit pairs and check digits. It shows the symbol in the"
    "font with a readable line beneath and copies it as rich text, to paste"
    "into a word processor, or as the bare string."
    "."
    "Symbologies: Code 39, Interleaved 2 of 5 with check digit and a"
    "post-code font, Code 128 A, B, C and GS1-128, EAN-8, EAN-13 and UPC-A."
    "The program's interface is German. The batch command barfont-encode"
    "does the same for scripts, spreadsheets and mail merges.")

barfont_package(encode NAME barfont-encode SECTION text MULTI_ARCH foreign
  RECOMMENDS "fonts-barfont"
  SUMMARY "barcode strings for barcode fonts - batch command"
  DESCRIPTION
    "barfont-encode reads data, one entry a line, and writes the exact"
    "character string that a barcode font draws as a valid symbol for each:"
    "Code 39, Interleaved 2 of 5, Code 128 and GS1-128, EAN-8, EAN-13 and"
    "UPC-A, the same strings as the program barfont, as plain lines, TSV or"
    "JSON. For scripts, spreadsheets and mail merges."
    "."
    "The command needs no graphical libraries, so it runs on servers. The"
    "fonts the strings are set in are in fonts-barfont.")

barfont_package(fonts NAME fonts-barfont SECTION fonts ARCHITECTURE all MULTI_ARCH foreign
  SUMMARY "barcode fonts for Code 39, 2 of 5, Code 128 and EAN"
  DESCRIPTION
    "TrueType fonts that draw Code 39, Interleaved 2 of 5 (also in a taller,"
    "wider post-code form), Code 128 and EAN-8, EAN-13 and UPC-A symbols,"
    "each with a demo face that draws the same symbols. Set the string that"
    "barfont or barfont-encode computes in one of these faces, in any"
    "program, and it prints as a symbol that scans. The EAN faces draw the"
    "human-readable digits beneath the bars in OCR-B.")

barfont_package(lib NAME libbarfont1 SECTION libs MULTI_ARCH same
  SUMMARY "barcode strings for barcode fonts - C library"
  DESCRIPTION
    "libbarfont computes the exact character string that barfont's barcode"
    "fonts draw as a valid symbol, for programs written in C or anything"
    "that can call C: Code 39, Interleaved 2 of 5, Code 128 and GS1-128,"
    "EAN-8, EAN-13 and UPC-A, the same strings as barfont and"
    "barfont-encode."
    "."
    "This package holds the shared library.")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_BARFONT_LDCONFIG_libbarfont1 ON)

# Its symbols file, made from the library's version script: every function
# with the version of its node, the first that ships it, as its minimal
# version (and the node itself, as dpkg-gensymbols lists it).
function(barfont_symbols_file out)
  file(READ ${BARFONT_VERSION_SCRIPT} _map)
  string(REPLACE ";" " " _map "${_map}")  # a CMake list separator
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" _map "${_map}")
  string(REGEX MATCHALL "BARFONT_[0-9.]+[ \t\n]*{[^}]*}" _nodes "${_map}")
  if(NOT _nodes)
    message(FATAL_ERROR "${BARFONT_VERSION_SCRIPT}: no version node")
  endif()
  get_target_property(_soversion libbarfont SOVERSION)
  set(_lines "")
  foreach(_node IN LISTS _nodes)
    string(REGEX MATCH "^BARFONT_([0-9.]+)" _name "${_node}")
    set(_version ${CMAKE_MATCH_1})
    if(_version VERSION_GREATER PROJECT_VERSION)
      message(FATAL_ERROR "${BARFONT_VERSION_SCRIPT}: node ${_name} is newer than "
                          "the project's VERSION ${PROJECT_VERSION}: raise it")
    endif()
    list(APPEND _lines " ${_name}@${_name} ${_version}")
    string(REGEX REPLACE "local:[^}]*" "" _node "${_node}")
    string(REGEX MATCH "global:([^}]*)" _global "${_node}")
    string(REGEX MATCHALL "[a-z_0-9]+" _functions "${CMAKE_MATCH_1}")
    foreach(_function IN LISTS _functions)
      list(APPEND _lines " ${_function}@${_name} ${_version}")
    endforeach()
  endforeach()
  list(SORT _lines)
  list(JOIN _lines "\n" _lines)
  file(WRITE ${out} "libbarfont.so.${_soversion} libbarfont1 #MINVER#\n"
                    "* Build-Depends-Package: libbarfont-dev\n${_lines}\n")
endfunction()
barfont_symbols_file(${_doc}/symbols)
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA ${_doc}/symbols)

barfont_package(dev NAME libbarfont-dev SECTION libdevel MULTI_ARCH same
  DEPENDS lib
  SUMMARY "barcode strings for barcode fonts - development files"
  DESCRIPTION
    "libbarfont computes the exact character string that barfont's barcode"
    "fonts draw as a valid symbol, for programs written in C or anything"
    "that can call C."
    "."
    "This package holds the header, the pkg-config file and the CMake"
    "package (find_package(barfont), target barfont::barfont).")

barfont_package(python NAME python3-barfont SECTION python ARCHITECTURE all
  PACKAGE_DEPENDS "python3:any, libbarfont1 (>= ${PROJECT_VERSION})"
  RECOMMENDS "fonts-barfont"
  SUMMARY "barcode strings for barcode fonts - Python module"
  DESCRIPTION
    "The Python module barfont computes the exact character string that"
    "barfont's barcode fonts draw as a valid symbol: Code 39, Interleaved"
    "2 of 5, Code 128 and GS1-128, EAN-8, EAN-13 and UPC-A, the same strings"
    "as barfont and barfont-encode, from the library libbarfont."
    "."
    "barfont.encode() gives the string, the face to set it in, its point size"
    "and the readable line, and raises barfont.EncodeError with the reason"
    "for input that gives no symbol.")
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/python3-barfont/postinst
    ${CMAKE_CURRENT_LIST_DIR}/python3-barfont/prerm)

# The Calc add-in, when the LibreOffice SDK was there to build it.
if(TARGET barfont_oxt)
  barfont_package(calc NAME libreoffice-barfont SECTION editors
    DEPENDS lib
    PACKAGE_DEPENDS "libreoffice-calc | libreoffice-calc-nogui, python3-uno"
    RECOMMENDS "fonts-barfont"
    SUMMARY "barcode strings for barcode fonts - LibreOffice Calc functions"
    DESCRIPTION
      "Spreadsheet functions for LibreOffice Calc that turn a cell's data"
      "into the string that barfont's barcode fonts draw as a symbol, with"
      "German and English names: Code 39, Interleaved 2 of 5, Code 128 and"
      "GS1-128, EAN-8, EAN-13 and UPC-A. Set the result in the face that the"
      "functions name and the sheet prints symbols that scan."
      "."
      "The add-in is installed as a shared extension, so its functions are"
      "there for every user with no step of their own.")
endif()

# An install() whose component no package takes would be missing from all
# of them.
get_cmake_property(_installed COMPONENTS)
foreach(_component IN LISTS _installed)
  if(NOT _component IN_LIST CPACK_COMPONENTS_ALL
     AND NOT _component IN_LIST BARFONT_UNPACKAGED_COMPONENTS)
    message(FATAL_ERROR "install component \"${_component}\" is in no package: "
                        "add COMPONENT to its install() or a barfont_package() for it")
  endif()
endforeach()

include(CPack)
