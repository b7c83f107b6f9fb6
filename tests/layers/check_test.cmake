# The layer check (cmake/CheckIncludes.cmake) on planted folders: each case writes one file into
# a fresh copy of a small tree and runs the check with the rule of the folder it plants in.
# Run as: cmake -DCHECK=<CheckIncludes.cmake> -DQT_ROOT=<Qt's include root> -DWORK=<folder> -P check_test.cmake

set(failures "")

# case name; folder of the rule; its allowed folders; file to plant; its include line; whether
# the check must refuse it. The rule's Qt modules come from the caller: solo_qt, the only ones it
# may include (the model's and the database layer's rule), or sin_qt, those it may not.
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
             "set(ALLOWED \"${permitidas}\")\nset(QT_FORBIDDEN \"${sin_qt}\")\nset(QT_ONLY \"${solo_qt}\")\n"
             "set(QT_ROOT ${QT_ROOT})\n"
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
set(solo_qt "QtCore;QtSql")
set(sin_qt "")
# The control: the model's own headers, the database layer's and Qt Core's.
caso(limpio model "${modelo}" model/Ayuda.h "#include \"model/Numeros.h\"" OFF)
caso(limpio_qt model "${modelo}" model/Ayuda.h "#include <QtCore/QString>" OFF)
caso(limpio_qt_sin_modulo model "${modelo}" model/Ayuda.h "#include <QString>" OFF)
caso(limpio_sql model "${modelo}" model/Ayuda.h "#include <QtSql/QSqlQuery>" OFF)
caso(limpio_sql_sin_modulo model "${modelo}" model/Ayuda.h "#include <QSqlQuery>" OFF)
caso(limpio_minusculas model "${modelo}" model/Ayuda.h "#include <qstring.h>" OFF)
caso(limpio_estandar model "${modelo}" model/Ayuda.h "#include <vector>" OFF)
caso(limpio_sqlite model "${modelo}" model/Ayuda.h "#include <sqlite3.h>" OFF)
# A header listed nowhere, deep in the folder, reaching Qt Widgets or Qt Gui.
caso(no_listado_widgets model "${modelo}" model/tablas/Ayuda.h "#include <QtWidgets/QWidget>" ON)
caso(no_listado_gui model "${modelo}" model/Ayuda.h "#include <QtGui/QColor>" ON)
# The same headers without their module's folder.
caso(sin_modulo_widgets model "${modelo}" model/tablas/Ayuda.h "#include <QWidget>" ON)
caso(sin_modulo_gui model "${modelo}" model/Ayuda.h "#include <QColor>" ON)
# Another Qt module, one that brings Widgets and Gui with it: with its folder, without it, by its
# file name, or as the whole module; in the database layer too.
caso(otro_modulo model "${modelo}" model/Ayuda.h "#include <QtOpenGLWidgets/QOpenGLWidget>" ON)
caso(otro_modulo_sin_carpeta model "${modelo}" model/Ayuda.h "#include <QOpenGLWidget>" ON)
caso(otro_modulo_fichero model "${modelo}" model/Ayuda.h "#include <qopenglwidget.h>" ON)
caso(otro_modulo_entero model "${modelo}" model/Ayuda.h "#include <QtOpenGLWidgets>" ON)
caso(otro_modulo_bd db "db" db/Ayuda.h "#include <QOpenGLWidget>" ON)
caso(otro_modulo_sin_gui model "${modelo}" model/Ayuda.h "#include <QtNetwork/QTcpSocket>" ON)
# #import reads as #include.
caso(importa_propio model "${modelo}" model/Ayuda.h "#import \"model/Numeros.h\"" OFF)
caso(importa_superior model "${modelo}" model/Ayuda.h "#import \"app/shell/frmMain.h\"" ON)
caso(importa_widgets model "${modelo}" model/Ayuda.h "#import <QtWidgets/QWidget>" ON)
caso(importa_sin_modulo model "${modelo}" model/Ayuda.h "  #  import <QOpenGLWidget>" ON)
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
# A layer that names the modules it may not include, as the exchange layer does.
set(solo_qt "")
set(sin_qt "QtGui;QtWidgets;QtPrintSupport;QtCharts")
caso(prohibido_sin_modulo exchange "exchange;${modelo}" exchange/Ayuda.h "#include <QWidget>" ON)
caso(prohibido_importado exchange "exchange;${modelo}" exchange/Ayuda.h "#import <QtGui/QColor>" ON)
caso(no_prohibido exchange "exchange;${modelo}" exchange/Ayuda.h "#include <QFile>" OFF)
# An application folder held to its own rule: the exchange window may not include the shell.
caso(ventana_a_shell app/exchange "app/exchange;sesion;reports;exchange;print;widgets;model;db" app/exchange/frmExportar.cpp
     "#include \"app/shell/frmMain.h\"" ON)

if(failures)
  message(FATAL_ERROR "The layer check let these through or refused them wrongly:${failures}")
endif()
