# Each source folder is one object library; all of them are linked into the
# shared library garnavo_core, which the program, the tests and the benchmarks
# link. Windows register themselves by name (see common/WindowRegistry.h), so a
# window can be opened from any folder without a link-order dependency.

set(GARNAVO_OBJECT_LIBS "" CACHE INTERNAL "")

add_library(garnavo_deps INTERFACE)
target_include_directories(garnavo_deps INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(garnavo_deps INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::Svg
  SQLite::SQLite3 PkgConfig::QRENCODE PkgConfig::SODIUM)
# The web, archive and workbook libraries are opened on their first use
# (common/LazyLibraries.cpp): the core compiles against their headers but
# does not link them, so a start neither loads nor binds them.
target_include_directories(garnavo_deps INTERFACE
  ${CURL_INCLUDE_DIRS} ${XLSXWRITER_INCLUDE_DIRS} ${LIBZIP_INCLUDE_DIRS} ${LIBARCHIVE_INCLUDE_DIRS})
# What a program that calls those libraries itself links (tests, benchmarks).
add_library(garnavo_lazy_libraries INTERFACE)
target_link_libraries(garnavo_lazy_libraries INTERFACE
  CURL::libcurl PkgConfig::XLSXWRITER PkgConfig::LIBZIP PkgConfig::LIBARCHIVE)
# The names the core opens them by, read from the libraries found.
include(${CMAKE_CURRENT_LIST_DIR}/LazyLibraryNames.cmake)
garnavo_lazy_library_names(${PROJECT_BINARY_DIR}/generated/LazyLibraryNames.h)
target_include_directories(garnavo_deps INTERFACE ${PROJECT_BINARY_DIR}/generated)

set(GARNAVO_PCH_HEADERS
  <QtCore/QString>
  <QtCore/QStringList>
  <QtCore/QVariant>
  <QtCore/QDate>
  <QtCore/QDateTime>
  <QtCore/QList>
  <QtCore/QHash>
  <QtCore/QMap>
  <QtCore/QObject>
  <QtWidgets/QWidget>
  <vector>
  <string>
  <memory>
  <functional>
  <optional>
)

# When a target's file list changes (a merge adds a Q_OBJECT header), make moc
# scan again: with Ninja an existing build folder would otherwise keep the old
# moc output, as the scan's recorded inputs do not include new files.
function(garnavo_rescan_moc_on_new_files target srcs)
  string(SHA1 _list_hash "${srcs}")
  set(_hash_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.sha1)
  set(_old_hash "")
  if(EXISTS ${_hash_file})
    file(READ ${_hash_file} _old_hash)
  endif()
  if(NOT _old_hash STREQUAL _list_hash)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${_hash_file} "${_list_hash}")
  endif()
endfunction()

# Moc runs only for targets with a QObject class: otherwise AUTOMOC would still
# scan every file and compile an empty mocs_compilation.cpp, which costs a
# load of the precompiled header per target (most test and benchmark programs
# declare no QObject class). Sources are globbed, so a new file brings a new
# scan; after adding Q_OBJECT to an existing file of such a target, re-run
# cmake (a missing "vtable" or "staticMetaObject" at link time says so).
function(garnavo_automoc_if_needed target)
  set(_needs OFF)
  foreach(_src ${ARGN})
    if(_src MATCHES "\\.(h|cpp)$")
      file(STRINGS ${_src} _hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(_hits)
        set(_needs ON)
        break()
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${_needs})
  # The moc output is compiled inside the target's unity batches (through a
  # one-line source including it) instead of as a translation unit of its
  # own, which would load the precompiled header once more per target.
  if(_needs)
    # The include is relative to the wrapper (both in the target's build
    # folder), so the compiler cache matches it across build folders.
    set(_wrapper ${CMAKE_CURRENT_BINARY_DIR}/${target}_mocs.cpp)
    set(_line "#include \"${target}_autogen/mocs_compilation.cpp\"\n")
    set(_old "")
    if(EXISTS ${_wrapper})
      file(READ ${_wrapper} _old)
    endif()
    if(NOT _old STREQUAL _line)
      file(WRITE ${_wrapper} "${_line}")
    endif()
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${_wrapper})
  endif()
endfunction()

# Resources are compiled by rcc into plain data: no precompiled header (whose
# load costs more than compiling the data) and no unity batch.
function(garnavo_add_resources target)
  if(NOT ARGN)
    return()
  endif()
  qt6_add_resources(_rcc_srcs ${ARGN})
  set_source_files_properties(${_rcc_srcs} PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE ${_rcc_srcs})
endfunction()

# garnavo_folder_library(<target> [ASSETS <qrc files...>] [EXCLUDE <file stems...>])
# Globs the *.cpp/*.h of the calling folder (recursively) into an object
# library, but for the EXCLUDEd files (a window built as a module of its own).
function(garnavo_folder_library target)
  cmake_parse_arguments(ARG "" "" "ASSETS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  foreach(_x ${ARG_EXCLUDE})
    list(FILTER _srcs EXCLUDE REGEX "/${_x}\\.(cpp|h)$")
  endforeach()
  if(NOT _srcs AND NOT ARG_ASSETS)
    return()  # a folder with no sources yet adds nothing to the build
  endif()
  add_library(${target} OBJECT ${_srcs})
  garnavo_add_resources(${target} ${ARG_ASSETS})
  garnavo_rescan_moc_on_new_files(${target} "${_srcs}")
  garnavo_automoc_if_needed(${target} ${_srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC garnavo_deps)
  # Larger batches than the default: each batch loads the precompiled header
  # and instantiates the common templates once.
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  if(target STREQUAL "garnavo_common")
    target_precompile_headers(${target} PRIVATE ${GARNAVO_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM garnavo_common)
  endif()
  set(GARNAVO_OBJECT_LIBS ${GARNAVO_OBJECT_LIBS} ${target} CACHE INTERNAL "")
endfunction()

# Test code is compiled without optimisation: it runs the library's code,
# which is optimised, and most of its own cost is building the test macros.
# Test programs are batched more coarsely than the library.
function(garnavo_test_compile_options target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Release>>:-O0> -Wno-subobject-linkage)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# garnavo_test(<name> [SHARES <n>]) : one test program per test folder. A
# long program is run by ctest as n entries side by side, each running every
# n-th piece of its tests (GARNAVO_TEST_SHARD, read by the tests' main; see
# tests/support/TestShare.h). Each share but the first runs a link of the
# program of its own, in a folder beside the program's (the same depth, so
# paths taken from the program's folder hold): the program counts the copies
# of itself running from its own file (the updater hands over only when it
# runs alone), and a share must not count the others as copies of itself.
function(garnavo_test name)
  cmake_parse_arguments(ARG "" "SHARES" "" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  garnavo_rescan_moc_on_new_files(${name} "${_srcs}")
  garnavo_automoc_if_needed(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE garnavo_test_support garnavo_core garnavo_lazy_libraries GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM garnavo_test_support)
  garnavo_test_compile_options(${name})
  # One CTest entry per test program: starting a Qt program costs most of a
  # second, so running each case in a process of its own would multiply that
  # by the number of cases. Run one case with --gtest_filter.
  if(ARG_SHARES AND ARG_SHARES GREATER 1)
    math(EXPR _last "${ARG_SHARES} - 1")
    foreach(_i RANGE ${_last})
      set(_program $<TARGET_FILE:${name}>)
      if(_i GREATER 0)
        set(_program ${CMAKE_CURRENT_BINARY_DIR}-share${_i}/${name})
        add_custom_command(TARGET ${name} POST_BUILD
          COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}-share${_i}
          COMMAND ${CMAKE_COMMAND} -E rm -f ${_program}
          COMMAND ${CMAKE_COMMAND} -E create_hardlink $<TARGET_FILE:${name}> ${_program}
          VERBATIM)
      endif()
      add_test(NAME ${name}_${_i} COMMAND ${_program} --gtest_color=no)
      set_tests_properties(${name}_${_i} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GARNAVO_TEST_SHARD=${_i}/${ARG_SHARES};${GARNAVO_TEST_FONTS_ENV}" TIMEOUT 1800)
    endforeach()
    # Together the shares run every test of the program once.
    add_test(NAME ${name}_shares COMMAND ${PROJECT_SOURCE_DIR}/tests/scripts/shares_test.sh
             $<TARGET_FILE:${name}> ${ARG_SHARES})
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${GARNAVO_TEST_FONTS_ENV}" TIMEOUT 1800)
  endif()
endfunction()
