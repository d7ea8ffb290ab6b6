# Embeds the files named in a resource manifest into a library, as a C++ table generated at
# build time (plain CMake, no external tools). Manifest lines: "id kind file", the file
# relative to the manifest; '#' starts a comment.
#
#   lumivane_embed_resources(TARGET name MANIFEST file FUNCTION cxx_name)
# makes the static library `name` defining `std::span<const plat::ResourceEntry> plat::cxx_name()`.

# Reads a manifest into a list of "id|kind|absolute file" entries.
function(lumivane_read_manifest manifest out)
  get_filename_component(dir ${manifest} DIRECTORY)
  file(STRINGS ${manifest} lines)
  set(entries "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^(-?[0-9]+)[ \t]+([A-Za-z_]+)[ \t]+(.+)$")
      message(FATAL_ERROR "${manifest}: bad resource line '${line}'")
    endif()
    list(APPEND entries "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${dir}/${CMAKE_MATCH_3}")
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# Writes the C++ table for a manifest, touching the output only when it changes.
function(lumivane_write_resource_source manifest output function_name)
  lumivane_read_manifest(${manifest} entries)
  set(arrays "")
  set(rows "")
  set(n 0)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 id)
    list(GET fields 1 kind)
    list(GET fields 2 file)
    file(READ ${file} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    if(size EQUAL 0)
      set(hex "00")
    endif()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "const std::uint8_t kData${n}[] = {\n    ${bytes}\n};\n")
    string(APPEND rows "    {\"${kind}\", ${id}, {kData${n}, ${size}}},\n")
    math(EXPR n "${n} + 1")
  endforeach()
  if(n EQUAL 0)
    set(table "  return {};\n")
  else()
    set(table "  static const ResourceEntry table[] = {\n${rows}  };\n  return table;\n")
  endif()
  set(text "// Generated from the resource manifest; do not edit.\n#include \"platform/resources/resources.h\"\n\nnamespace plat {\nnamespace {\n${arrays}}  // namespace\n\nstd::span<const ResourceEntry> ${function_name}() {\n${table}}\n\n}  // namespace plat\n")
  file(WRITE ${output}.tmp "${text}")
  file(COPY_FILE ${output}.tmp ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.tmp)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  lumivane_write_resource_source(${MANIFEST} ${OUTPUT} ${FUNCTION})
  return()
endif()

function(lumivane_embed_resources)
  cmake_parse_arguments(R "" "TARGET;MANIFEST;FUNCTION" "" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${R_MANIFEST})
  lumivane_read_manifest(${R_MANIFEST} entries)
  set(files "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^[^|]*\\|[^|]*\\|" "" file "${entry}")
    list(APPEND files ${file})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${R_TARGET}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${R_MANIFEST} -DOUTPUT=${output} -DFUNCTION=${R_FUNCTION}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${R_MANIFEST} ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Embedding resources of ${R_MANIFEST}"
    VERBATIM)
  add_library(${R_TARGET} STATIC ${output})
endfunction()
