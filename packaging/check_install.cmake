# Installs the build tree BUILD_DIR into PREFIX and checks what landed there:
# every file in its place, icons of the right size, the desktop entry and the
# AppStream metadata valid and pointing at each other.
# Run by CTest (test packaging_install); see CMakeLists.txt for the variables.

function(fail message)
  message(FATAL_ERROR "packaging_install: ${message}")
endfunction()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${tool})
    fail("the validators are needed: apt-get install desktop-file-utils appstream")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  fail("cmake --install failed:\n${output}")
endif()

set(share "${PREFIX}/share")
set(expected
  bin/raciomar
  share/applications/raciomar.desktop
  share/metainfo/${METAINFO}
  share/icons/hicolor/scalable/apps/raciomar.svg
  share/doc/raciomar/copyright
  share/man/man6/raciomar.6.gz
  share/man/pt_BR/man6/raciomar.6.gz)
foreach(size ${ICON_SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/raciomar.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    fail("${file} was not installed")
  endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/raciomar" RESULT_VARIABLE status)
file(READ "${PREFIX}/bin/raciomar" magic HEX LIMIT 4)
if(NOT status EQUAL 0 OR NOT magic STREQUAL "7f454c46")
  fail("bin/raciomar is not an executable program")
endif()

# The compressed manual page: gzip's signature, deflate, and no time stamp
# (bytes 4 to 7), so that the package's bytes do not depend on the build time.
foreach(doc share/man/man6/raciomar.6.gz share/man/pt_BR/man6/raciomar.6.gz)
  file(READ "${PREFIX}/${doc}" header HEX LIMIT 8)
  if(NOT header MATCHES "^1f8b08..00000000$")
    fail("${doc} is not gzip-compressed without a time stamp (header ${header})")
  endif()
endforeach()

# English is the manual's default and Portuguese has its own page under
# pt_BR: each page heads its sections in its own language.
foreach(page "man6;NAME" "pt_BR/man6;NOME")
  list(GET page 0 folder)
  list(GET page 1 heading)
  execute_process(COMMAND gzip -dc "${share}/man/${folder}/raciomar.6.gz"
                  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    fail("share/man/${folder}/raciomar.6.gz does not decompress: ${error}")
  endif()
  if(NOT text MATCHES "\n\\.SH ${heading}\n")
    fail("share/man/${folder}/raciomar.6.gz has no section ${heading}: not the page of its language")
  endif()
endforeach()

# Each PNG: the signature, then the IHDR chunk with width, height, 8 bits per
# channel and colour type 6 (RGBA, so the corners stay transparent).
foreach(size ${ICON_SIZES})
  set(png "${share}/icons/hicolor/${size}x${size}/apps/raciomar.png")
  file(READ "${png}" header HEX LIMIT 26)
  math(EXPR side_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${side_hex}" 2 -1 side_hex)
  string(LENGTH "${side_hex}" digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  string(TOLOWER "${zeros}${side_hex}" side_hex)
  set(want "89504e470d0a1a0a0000000d49484452${side_hex}${side_hex}0806")
  if(NOT header STREQUAL want)
    fail("${png} is not a ${size}x${size} RGBA PNG (header ${header}, expected ${want})")
  endif()
endforeach()

# The installed desktop entry passes its validator without a remark, and the
# metadata its validator without an error or a warning. AppStream's remarks
# of lesser weight (I:, P:) change between its versions: 0.16 does not know
# the developer element that 1.0 asks for in place of developer_name.
set(desktop "${share}/applications/raciomar.desktop")
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  fail("desktop-file-validate ${desktop}:\n${output}")
endif()
set(metainfo "${share}/metainfo/${METAINFO}")
# validate-tree also checks that the desktop entry the metadata launches is there.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --no-color --pedantic "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR output MATCHES "(^|\n) *[EW]: ")
  fail("appstreamcli validate-tree ${PREFIX}:\n${output}")
endif()

# They point at each other, at the icon and at the program. The name the
# running program announces itself with is checked by tst_application.
file(READ "${desktop}" entry)
foreach(line "Exec=raciomar" "Icon=raciomar" "Terminal=false")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    fail("${desktop} lacks the line ${line}")
  endif()
endforeach()
# A menu in English or in Portuguese describes the program in its language:
# the untranslated keys are English, as the desktop entries' convention has
# it, and each has a Portuguese twin that says it differently.
foreach(key GenericName Comment Keywords)
  if(NOT entry MATCHES "\n${key}=([^\n]+)\n")
    fail("${desktop} has no ${key}")
  endif()
  set(english "${CMAKE_MATCH_1}")
  if(NOT entry MATCHES "\n${key}\\[pt_BR\\]=([^\n]+)\n")
    fail("${desktop} has no ${key}[pt_BR]")
  endif()
  if(CMAKE_MATCH_1 STREQUAL english)
    fail("${desktop}: ${key}[pt_BR] is the same as the English ${key}")
  endif()
endforeach()
file(READ "${metainfo}" component)
# The same in the metadata: a summary and a description in English, each with
# a Portuguese one beside it.
foreach(element summary p)
  string(REGEX MATCHALL "<${element}>" english "${component}")
  string(REGEX MATCHALL "<${element} xml:lang=\"pt-BR\">" portuguese "${component}")
  list(LENGTH english english)
  list(LENGTH portuguese portuguese)
  if(english EQUAL 0 OR NOT english EQUAL portuguese)
    fail("${metainfo} has ${english} <${element}> in English and ${portuguese} in Portuguese")
  endif()
endforeach()
if(NOT component MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
  fail("${metainfo} has no desktop-id launchable")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL "raciomar.desktop")
  fail("${metainfo} launches ${CMAKE_MATCH_1} instead of raciomar.desktop")
endif()
if(NOT component MATCHES "<id>([^<]+)</id>")
  fail("${metainfo} has no component id")
endif()
if(NOT "${CMAKE_MATCH_1}.metainfo.xml" STREQUAL "${METAINFO}")
  fail("${metainfo} is not named after its component id ${CMAKE_MATCH_1}")
endif()
