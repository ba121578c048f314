# The names the program opens its lazily loaded libraries by
# (common/LazyLibraries.cpp), read from the libraries this build found: a
# system whose libcurl, libarchive, libzip or libxlsxwriter carries another
# version builds a program that opens that version, rather than one that
# passes its build and fails at its first workbook. Each name is the
# library's own SONAME, which is the name the loader finds an installed
# library by.
#
# garnavo_lazy_library_names(<header>) writes the header with one define per
# library: GARNAVO_SONAME_CURL, _ARCHIVE, _ZIP, _XLSXWRITER.

# The SONAME of the shared library <lib> (a file, a link to it, or a
# development link such as libzip.so) into <var>; stops the configure with a
# message when there is none (a static library or a linker script), since
# the program could not open it.
function(garnavo_library_soname var lib)
  get_filename_component(_real "${lib}" REALPATH)
  if(NOT EXISTS "${_real}")
    message(FATAL_ERROR "The library ${lib} is not there: its name for the program can't be read.")
  endif()
  set(_soname "")
  if(CMAKE_READELF)
    execute_process(COMMAND ${CMAKE_READELF} -d "${_real}" OUTPUT_VARIABLE _out ERROR_QUIET RESULT_VARIABLE _rc)
    if(_rc EQUAL 0 AND _out MATCHES "\\(SONAME\\)[^\n]*\\[([^]\n]+)\\]")
      set(_soname "${CMAKE_MATCH_1}")
    endif()
  endif()
  if(NOT _soname AND CMAKE_OBJDUMP)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${_real}" OUTPUT_VARIABLE _out ERROR_QUIET RESULT_VARIABLE _rc)
    if(_rc EQUAL 0 AND _out MATCHES "\n[ \t]*SONAME[ \t]+([^ \t\n]+)")
      set(_soname "${CMAKE_MATCH_1}")
    endif()
  endif()
  if(NOT _soname)
    message(FATAL_ERROR "${lib} (${_real}) names no SONAME (is it a shared library?): the program opens it on "
                        "first use and needs its name. readelf or objdump must be installed to read it.")
  endif()
  # A newer package of the library re-runs the configure, so the name follows it.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${lib}")
  set(${var} "${_soname}" PARENT_SCOPE)
endfunction()

# The entry of a link list (full paths, as FindCURL and pkg_check_modules
# give them) that is the library lib<stem>.
function(garnavo_pick_library var stem)
  foreach(_l ${ARGN})
    get_filename_component(_n "${_l}" NAME)
    if(_n MATCHES "^lib${stem}\\.so")
      set(${var} "${_l}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "The shared library lib${stem} is not among those found (${ARGN}).")
endfunction()

function(garnavo_lazy_library_names header)
  garnavo_pick_library(_curl curl ${CURL_LIBRARIES})
  garnavo_pick_library(_archive archive ${LIBARCHIVE_LINK_LIBRARIES})
  garnavo_pick_library(_zip zip ${LIBZIP_LINK_LIBRARIES})
  garnavo_pick_library(_xlsx xlsxwriter ${XLSXWRITER_LINK_LIBRARIES})
  set(_text "// Written by the configure from the libraries the build found.\n#pragma once\n")
  foreach(_pair "CURL;${_curl}" "ARCHIVE;${_archive}" "ZIP;${_zip}" "XLSXWRITER;${_xlsx}")
    list(GET _pair 0 _key)
    list(GET _pair 1 _lib)
    garnavo_library_soname(_soname "${_lib}")
    set(GARNAVO_SONAME_${_key} "${_soname}" CACHE INTERNAL "The name the program opens lib${_key} by")
    string(APPEND _text "#define GARNAVO_SONAME_${_key} \"${_soname}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT "${header}" CONTENT "${_text}")
endfunction()
