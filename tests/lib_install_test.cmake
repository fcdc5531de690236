# cmake -DBUILD=<build dir> -DTESTS=<tests source dir> -DWORK=<scratch dir>
#       -DCC=<C compiler> -DFLAGS=<compiler flags> -DLINK_FLAGS=<linker flags>
#       -DVERSION=<version> [-DRUN_ARGS=<threads;rounds>]
#       -P lib_install_test.cmake
#
# Installs only the components lib and dev into a scratch prefix, then
# builds the C test program twice as another project would: with the flags
# of pkg-config, and through find_package(barfont). Both must run clean.
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
foreach(component lib dev)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                          --component ${component}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# pkg-config --cflags --libs barfont
file(GLOB_RECURSE pc_files ${prefix}/*/barfont.pc)
list(LENGTH pc_files n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "barfont.pc not installed: ${pc_files}")
endif()
get_filename_component(pc_dir ${pc_files} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
foreach(query modversion "cflags;--libs" "variable=libdir")
  execute_process(COMMAND pkg-config --${query} barfont OUTPUT_VARIABLE out
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(MAKE_C_IDENTIFIER "${query}" key)
  set(pc_${key} "${out}")
endforeach()
if(NOT pc_modversion STREQUAL VERSION)
  message(FATAL_ERROR "pkg-config --modversion barfont: ${pc_modversion}, not ${VERSION}")
endif()
separate_arguments(flags UNIX_COMMAND "${pc_cflags___libs}")
set(exe ${WORK}/c_api_test)
execute_process(
  COMMAND ${CC} ${FLAGS} -std=c11 -Wall -Wextra -Wpedantic -Werror
          -DBARFONT_EXPECTED_VERSION="${VERSION}" ${TESTS}/lib_c_api_test.c
          ${flags} -pthread -Wl,-rpath,${pc_variable_libdir} -o ${exe} ${LINK_FLAGS}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${exe} ${RUN_ARGS} COMMAND_ERROR_IS_FATAL ANY)

# find_package(barfont)
string(JOIN " " link_flags ${FLAGS} ${LINK_FLAGS})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${TESTS}/lib_consumer -B ${WORK}/consumer
          -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${CC}
          "-DCMAKE_C_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${link_flags}"
          -DTEST_SOURCE=${TESTS}/lib_c_api_test.c
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/consumer OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WORK}/consumer/consumer ${RUN_ARGS} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${WORK})
