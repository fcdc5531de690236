# The distribution's hardening flags, as a Debian package build takes them
# from dpkg-buildflags with DEB_BUILD_MAINT_OPTIONS=hardening=+all: stack
# protector, FORTIFY_SOURCE, format checks, RELRO and BIND_NOW (PIE is the
# compilers' default on Debian). They go into every program and library,
# so that the packages made from any build, the test build's among them,
# are the hardened ones. The optimisation level and debug information stay
# the build type's (the packages are stripped).
#
# Off by default under the sanitizers, whose runtime replaces the checked
# string functions; -DBARFONT_DEB_BUILDFLAGS=OFF for a build without them.
find_program(BARFONT_DPKG_BUILDFLAGS dpkg-buildflags)
if(BARFONT_DPKG_BUILDFLAGS AND NOT BARFONT_SANITIZE AND NOT BARFONT_FUZZ AND NOT BARFONT_TSAN)
  set(_default ON)
else()
  set(_default OFF)
endif()
option(BARFONT_DEB_BUILDFLAGS "Build with dpkg-buildflags' hardening flags" ${_default})
if(NOT BARFONT_DEB_BUILDFLAGS)
  return()
endif()
if(NOT BARFONT_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "BARFONT_DEB_BUILDFLAGS needs dpkg-buildflags (Debian's dpkg-dev)")
endif()

function(barfont_dpkg_buildflags out which)
  # Run from the source folder: -ffile-prefix-map names the folder it is
  # run in, so that no build path ends up in the binaries.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${BARFONT_DPKG_BUILDFLAGS} --get ${which}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(_flags UNIX_COMMAND "${_flags}")
  list(FILTER _flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
  set(${out} ${_flags} PARENT_SCOPE)
endfunction()
barfont_dpkg_buildflags(_cppflags CPPFLAGS)
barfont_dpkg_buildflags(_cxxflags CXXFLAGS)
barfont_dpkg_buildflags(_ldflags LDFLAGS)
add_compile_options(${_cppflags} ${_cxxflags})
add_link_options(${_ldflags})
message(STATUS "dpkg-buildflags: ${_cppflags} ${_cxxflags} ${_ldflags}")
