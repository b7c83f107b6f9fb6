# Layers the build enforces.
#
# lumven_layer(<target> SOURCES <files...> LINK <libraries...>
#              [MAY_INCLUDE <folders...>] [NO_QT <modules...>])
# makes a static library of the listed sources (paths relative to src/). With MAY_INCLUDE,
# every quoted include of those sources must name a header under one of the folders given,
# and no <QtModule/...> include may name one of NO_QT (e.g. QtWidgets): the check runs before
# the library compiles, and a stray include fails the build with the file and the line.

set(LUMVEN_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

function(lumven_layer target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;MAY_INCLUDE;NO_QT" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/)
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wmissing-declarations)
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  if(ARG_MAY_INCLUDE)
    lumven_include_rule(${target} ${target} SOURCES ${ARG_SOURCES} MAY_INCLUDE ${ARG_MAY_INCLUDE} NO_QT ${ARG_NO_QT})
  endif()
endfunction()

# lumven_include_rule(<target> <name> SOURCES <files...> MAY_INCLUDE <folders...> [NO_QT <modules...>])
# checks, before <target> compiles, that the listed sources (paths relative to src/ or absolute)
# include only headers under the folders given: a part of a library held to a narrower rule.
function(lumven_include_rule target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;MAY_INCLUDE;NO_QT" ${ARGN})
  set(sources "")
  foreach(source IN LISTS ARG_SOURCES)
    if(NOT IS_ABSOLUTE ${source})
      set(source ${CMAKE_SOURCE_DIR}/src/${source})
    endif()
    list(APPEND sources ${source})
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer)
  set(rules ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer.cmake)
  set(ARG_SOURCES ${sources})
  file(CONFIGURE OUTPUT ${rules} CONTENT [[
set(LAYER "@name@")
set(SOURCES "@ARG_SOURCES@")
set(ALLOWED "@ARG_MAY_INCLUDE@")
set(QT_FORBIDDEN "@ARG_NO_QT@")
set(STAMP "@stamp@")
]] @ONLY)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -P ${LUMVEN_LAYER_CHECK}
    DEPENDS ${sources} ${LUMVEN_LAYER_CHECK}
    COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(${name}_layer DEPENDS ${stamp})
  add_dependencies(${target} ${name}_layer)
endfunction()

# The model library must not reach Qt Gui or Widgets: with its libraries alone, a widget
# header does not compile. Checked once at configure time, so a change of its libraries that
# lets one in stops the build here.
function(lumven_refuse_widgets)
  set(probe ${CMAKE_BINARY_DIR}/widget_probe.cpp)
  file(WRITE ${probe} "#include <QWidget>\nint main() { QWidget *w = nullptr; return w != nullptr; }\n")
  try_compile(widget_compiles SOURCES ${probe} LINK_LIBRARIES ${ARGN}
              CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON)
  if(widget_compiles)
    message(FATAL_ERROR "The model library's libraries (${ARGN}) let a widget header compile")
  endif()
endfunction()
