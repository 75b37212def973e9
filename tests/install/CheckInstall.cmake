# Installs the build into a fresh prefix and checks the layout a player's system gets:
#   cmake -DBUILD_DIR=... -DPREFIX=... [-DWITH_GUI=ON] -P CheckInstall.cmake
# The program and its data share <prefix>/lib/motrane, <prefix>/bin links to the programs, and
# the installed command line finds its word lists from any working directory.
foreach(var BUILD_DIR PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(failures "")
# Records `what` as a failure unless the if() condition written in `condition` holds.
macro(expect condition what)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n list(APPEND failures \"${what}\")\nendif()")
endmacro()

set(home "${PREFIX}/lib/motrane")
set(programs motrane-cli)
if(WITH_GUI)
  list(APPEND programs Motrane)
endif()
foreach(program IN LISTS programs)
  expect("EXISTS \"${home}/${program}\" AND NOT IS_DIRECTORY \"${home}/${program}\"" "${home}/${program} installed")
endforeach()
foreach(folder Skins Aide Definitions)
  expect("IS_DIRECTORY \"${home}/${folder}\"" "${home}/${folder} is a folder")
endforeach()
foreach(list ODS7 SOW TWL)
  foreach(n RANGE 2 15)
    expect("EXISTS \"${home}/Dicos/${list}/dico${n}.txt\"" "${home}/Dicos/${list}/dico${n}.txt installed")
  endforeach()
endforeach()
foreach(file Skins/Cooller.skn Aide/Motrane_Aide.htm Aide/Motrane_Help.htm Motrane_installed.txt)
  expect("EXISTS \"${home}/${file}\"" "${home}/${file} installed")
endforeach()
# Nothing of the build's own state travels: no configuration file, no test leftovers.
file(GLOB leftovers "${home}/*.ini" "${home}/*_tests")
expect("\"${leftovers}\" STREQUAL \"\"" "no configuration or test program installed (found: ${leftovers})")

# The links in bin lead into the program's folder.
set(links motrane-cli)
if(WITH_GUI)
  list(APPEND links motrane)
endif()
foreach(link IN LISTS links)
  expect("IS_SYMLINK \"${PREFIX}/bin/${link}\"" "${PREFIX}/bin/${link} is a link")
  file(REAL_PATH "${PREFIX}/bin/${link}" target)
  get_filename_component(target_dir "${target}" DIRECTORY)
  file(REAL_PATH "${home}" real_home)
  expect("\"${target_dir}\" STREQUAL \"${real_home}\"" "${PREFIX}/bin/${link} leads into ${home} (it leads to ${target})")
endforeach()

if(WITH_GUI)
  set(entry "${PREFIX}/share/applications/motrane.desktop")
  expect("EXISTS \"${entry}\"" "${entry} installed")
  if(EXISTS "${entry}")
    file(READ "${entry}" text)
    expect("text MATCHES \"\\nExec=${PREFIX}/bin/motrane\\n\"" "the desktop entry starts ${PREFIX}/bin/motrane")
    expect("text MATCHES \"\\nIcon=motrane\\n\"" "the desktop entry names the icon")
  endif()
  foreach(size 16 22 24 32 48 64 128 256)
    expect("EXISTS \"${PREFIX}/share/icons/hicolor/${size}x${size}/apps/motrane.png\"" "icon ${size}x${size} installed")
  endforeach()
  expect("EXISTS \"${PREFIX}/share/icons/hicolor/scalable/apps/motrane.svg\"" "scalable icon installed")
endif()

# Data beside the program: started through its link from elsewhere, it finds its word lists. An
# installed copy writes nothing beside itself: what it keeps goes under the user's folders.
set(user_home "${PREFIX}-home")
file(REMOVE_RECURSE "${user_home}")
file(MAKE_DIRECTORY "${user_home}")
file(GLOB_RECURSE before LIST_DIRECTORIES true "${PREFIX}/lib/motrane/*")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=XDG_CONFIG_HOME --unset=XDG_CACHE_HOME
                        --unset=XDG_DATA_HOME "HOME=${user_home}" "${PREFIX}/bin/motrane-cli" check --list SOW QUIXOTE
                WORKING_DIRECTORY "${PREFIX}/share"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
expect("status EQUAL 0 AND output MATCHES \"accepted\"" "the installed motrane-cli checks a word from another folder (${status}: ${output}${errors})")
file(GLOB_RECURSE after LIST_DIRECTORIES true "${PREFIX}/lib/motrane/*")
if(NOT before STREQUAL after)
  list(APPEND failures "the installed motrane-cli wrote nothing in ${PREFIX}/lib/motrane")
endif()
expect("IS_DIRECTORY \"${user_home}/.config/motrane\"" "the installed motrane-cli keeps its place in the user's folders")
file(REMOVE_RECURSE "${user_home}")

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "installed layout is wrong:\n  ${text}")
endif()
message(STATUS "installed layout under ${PREFIX} is as expected")
