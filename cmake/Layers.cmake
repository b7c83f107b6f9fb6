# Layers the build enforces: a folder is a layer.
#
# lumven_layer(<target> FOLDER <folder> SOURCES <files...> LINK <libraries...>
#              [MAY_INCLUDE <folders...>] [NO_QT <modules...>] [QT_ONLY <modules...>])
# makes a static library of the listed sources (paths relative to src/), each of which must lie
# under src/<folder>. Every file under that folder, listed or not, may include only headers of
# its own folder and of the folders given in MAY_INCLUDE (with quotes, or with angle brackets
# when the path starts with a folder of src/), never a path with a "..",
# and no <QtModule/...> of NO_QT (e.g. QtWidgets), or, with QT_ONLY, no Qt header of any module
# but those (e.g. QtCore QtSql); a bare <Header> counts as its module's, found under Qt's include
# root, and #import counts as #include. The check runs before the library compiles, and a stray
# include fails the build with the file and the line.

set(LUMVEN_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

function(lumven_layer target)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LINK;MAY_INCLUDE;NO_QT;QT_ONLY" ${ARGN})
  foreach(source IN LISTS ARG_SOURCES)
    string(FIND "${source}" "${ARG_FOLDER}/" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "${target}: ${source} lies outside its folder src/${ARG_FOLDER}")
    endif()
  endforeach()
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/)
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wmissing-declarations)
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  lumven_include_rule(${target} ${target} FOLDER ${ARG_FOLDER} MAY_INCLUDE ${ARG_MAY_INCLUDE} NO_QT ${ARG_NO_QT}
                      QT_ONLY ${ARG_QT_ONLY})
endfunction()

# Qt's include root (the folder that holds QtCore/): the check finds there the module of a bare
# <QWidget> or <QOpenGLWidget>.
set(LUMVEN_QT_ROOT "")
if(TARGET Qt6::Core)
  get_target_property(qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS qt_dirs)
    if(NOT LUMVEN_QT_ROOT AND IS_DIRECTORY "${dir}/QtCore")
      set(LUMVEN_QT_ROOT ${dir})
    endif()
  endforeach()
endif()

# lumven_include_rule(<target> <name> FOLDER <folder> [MAY_INCLUDE <folders...>] [NO_QT <modules...>]
#                     [QT_ONLY <modules...>])
# checks, before <target> compiles, that every file under src/<folder> includes only headers of
# that folder and of the folders given: a part of a library held to a narrower rule.
function(lumven_include_rule target name)
  cmake_parse_arguments(ARG "" "FOLDER" "MAY_INCLUDE;NO_QT;QT_ONLY" ${ARGN})
  set(FOLDER ${CMAKE_SOURCE_DIR}/src/${ARG_FOLDER})
  if(NOT IS_DIRECTORY ${FOLDER})
    message(FATAL_ERROR "${name}: no folder src/${ARG_FOLDER}")
  endif()
  # Every file of the folder, so that a new one, listed or not, runs the check again.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${FOLDER}/*)
  set(ALLOWED ${ARG_FOLDER} ${ARG_MAY_INCLUDE})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer)
  set(rules ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer.cmake)
  file(CONFIGURE OUTPUT ${rules} CONTENT [[
set(LAYER "@name@")
set(SRC "@CMAKE_SOURCE_DIR@/src")
set(FOLDER "@FOLDER@")
set(ALLOWED "@ALLOWED@")
set(QT_FORBIDDEN "@ARG_NO_QT@")
set(QT_ONLY "@ARG_QT_ONLY@")
set(QT_ROOT "@LUMVEN_QT_ROOT@")
set(STAMP "@stamp@")
]] @ONLY)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -P ${LUMVEN_LAYER_CHECK}
    DEPENDS ${files} ${LUMVEN_LAYER_CHECK}
    COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(${name}_layer DEPENDS ${stamp})
  add_dependencies(${target} ${name}_layer)
endfunction()

# The libraries of the model and the database layer must not reach Qt Gui or Widgets: with those
# libraries alone, neither a widget header nor a Gui header compiles. Checked once at configure
# time, so a change of the libraries that lets one in stops the build here.
function(lumven_refuse_gui)
  foreach(header IN ITEMS QWidget QColor)
    set(probe ${CMAKE_BINARY_DIR}/gui_probe_${header}.cpp)
    file(WRITE ${probe} "#include <${header}>\nint main() { ${header} *p = nullptr; return p != nullptr; }\n")
    try_compile(compiles_${header} SOURCES ${probe} LINK_LIBRARIES ${ARGN}
                CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON NO_CACHE)
    if(compiles_${header})
      message(FATAL_ERROR "The libraries ${ARGN} let <${header}> compile: the model must not reach Qt Gui or Widgets")
    endif()
  endforeach()
endfunction()
