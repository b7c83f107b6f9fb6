# The layer check (cmake/CheckIncludes.cmake) on planted folders: each case writes one file into
# a fresh copy of a small tree and runs the check with the rule of the folder it plants in.
# Run as: cmake -DCHECK=<CheckIncludes.cmake> -DQT_ROOT=<Qt's include root> -DWORK=<folder> -P check_test.cmake

set(failures "")

# case name; folder of the rule; its allowed folders; file to plant; its include line; whether
# the check must refuse it
function(caso nombre carpeta permitidas fichero linea refusa)
  set(raiz ${WORK}/${nombre})
  file(REMOVE_RECURSE ${raiz})
  # The tree every case starts from: a clean model over db.
  file(WRITE ${raiz}/src/db/Database.h "#pragma once\n#include <QSqlDatabase>\n")
  file(WRITE ${raiz}/src/model/Numeros.h "#pragma once\n#include \"db/Database.h\"\n#include <QString>\n")
  file(WRITE ${raiz}/src/model/Numeros.cpp "#include \"model/Numeros.h\"\n")
  file(WRITE ${raiz}/src/app/shell/frmMain.h "#pragma once\n#include <QMainWindow>\n")
  file(WRITE ${raiz}/src/${fichero} "#pragma once\n${linea}\n")
  file(WRITE ${raiz}/rules.cmake "set(LAYER ${nombre})\nset(SRC ${raiz}/src)\nset(FOLDER ${raiz}/src/${carpeta})\n"
             "set(ALLOWED \"${permitidas}\")\nset(QT_FORBIDDEN \"QtGui;QtWidgets\")\nset(QT_ROOT ${QT_ROOT})\n"
             "set(STAMP ${raiz}/stamp)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DRULES=${raiz}/rules.cmake -P ${CHECK}
                  RESULT_VARIABLE rc ERROR_VARIABLE salida OUTPUT_QUIET)
  if(refusa)
    # Refused, naming the planted file and its line.
    string(FIND "${salida}" "src/${fichero}: ${linea}" nombrado)
    if(rc EQUAL 0 OR nombrado EQUAL -1 OR EXISTS ${raiz}/stamp)
      set(failures "${failures}\n  ${nombre}: not refused (exit ${rc}): ${salida}" PARENT_SCOPE)
    endif()
  elseif(NOT rc EQUAL 0 OR NOT EXISTS ${raiz}/stamp)
    set(failures "${failures}\n  ${nombre}: refused (exit ${rc}): ${salida}" PARENT_SCOPE)
  endif()
endfunction()

set(modelo "model;db")
# The control: the model's own headers, the database layer's and Qt Core's.
caso(limpio model "${modelo}" model/Ayuda.h "#include \"model/Numeros.h\"" OFF)
caso(limpio_qt model "${modelo}" model/Ayuda.h "#include <QtCore/QString>" OFF)
caso(limpio_qt_sin_modulo model "${modelo}" model/Ayuda.h "#include <QString>" OFF)
# A header listed nowhere, deep in the folder, reaching Qt Widgets or Qt Gui.
caso(no_listado_widgets model "${modelo}" model/tablas/Ayuda.h "#include <QtWidgets/QWidget>" ON)
caso(no_listado_gui model "${modelo}" model/Ayuda.h "#include <QtGui/QColor>" ON)
# The same headers without their module's folder.
caso(sin_modulo_widgets model "${modelo}" model/tablas/Ayuda.h "#include <QWidget>" ON)
caso(sin_modulo_gui model "${modelo}" model/Ayuda.h "#include <QColor>" ON)
# A path that climbs out of an allowed folder, or starts by climbing.
caso(sube_dentro model "${modelo}" model/Numeros2.cpp "#include \"model/../app/shell/frmMain.h\"" ON)
caso(sube_al_principio model "${modelo}" model/Numeros2.cpp "#include \"../db/Database.h\"" ON)
caso(sube_angulos model "${modelo}" model/Numeros2.cpp "#include <model/../app/shell/frmMain.h>" ON)
# A folder above the layer, with quotes or angle brackets, and a folder whose name only starts
# like an allowed one.
caso(carpeta_superior model "${modelo}" model/Ayuda.h "#include \"app/shell/frmMain.h\"" ON)
caso(carpeta_superior_angulos model "${modelo}" model/Ayuda.h "#include <app/shell/frmMain.h>" ON)
caso(propia_angulos model "${modelo}" model/Ayuda.h "#include <model/Numeros.h>" OFF)
caso(prefijo_parecido model "${modelo}" model/Ayuda.h "#include \"models/Otra.h\"" ON)
# An application folder held to its own rule: the exchange window may not include the shell.
caso(ventana_a_shell app/exchange "app/exchange;sesion;reports;exchange;print;widgets;model;db" app/exchange/frmExportar.cpp
     "#include \"app/shell/frmMain.h\"" ON)

if(failures)
  message(FATAL_ERROR "The layer check let these through or refused them wrongly:${failures}")
endif()
