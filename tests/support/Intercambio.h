#pragma once
// A fresh database with some questionnaires, a scratch folder for the files exchanged, and the
// exchange window driven as a person would: folder set on `Directorio`, name typed, "&Aceptar".

#include "app/exchange/frmExportar.h"
#include "db/Database.h"
#include "model/ModuleState.h"
#include "support/Filas.h"
#include "support/FreshDatabase.h"
#include "support/PruebaVentanas.h"
#include "widgets/files/ListasFicheros.h"
#include "widgets/ui/Carga.h"
#include "widgets/ui/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace lumven::test {

// The rows of a table as text, in key order: "v1|v2|...".
inline QStringList filasTabla(db::Database &db, const QString &tabla,
                              const QString &orde = QStringLiteral("1, 2")) {
    QStringList r;
    db::Selection s(db, QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" ORDER BY ") + orde);
    while (s.next()) {
        QStringList f;
        const QStringList cols = db.tableInfo(tabla).columns;
        for (const QString &c : cols)
            f << (s.isNull(c) ? QStringLiteral("<null>") : s.value(c).toString());
        r << f.join(QLatin1Char('|'));
    }
    return r;
}

// A student and one questionnaire with a row in every questionnaire table.
inline void sembrar(db::Database &db, const QString &codigo, const QString &fechaIso, const QString &nome,
                    double media = 6.5) {
    db.exec(
        QStringLiteral("INSERT OR IGNORE INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD, "
                       "CURSO, GRUPO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("DNI") + codigo, codigo, QStringLiteral("Apel") + codigo, QStringLiteral("Segapel"),
         nome, QStringLiteral("2002-03-05"), QStringLiteral("15000001"), QStringLiteral("4º ESO"),
         QStringLiteral("B")});
    db.exec(
        QStringLiteral(
            "INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA, CURSO, GRUPO, PASSWORD) VALUES (?, ?, ?, ?, ?)"),
        {codigo, fechaIso, QStringLiteral("4º ESO"), QStringLiteral("B"), QStringLiteral("hash-") + codigo});
    for (int o = 1; o <= 2; ++o)
        db.exec(QStringLiteral("INSERT INTO PUNTOS_APTITUDES VALUES (?, ?, 'HMM', ?, ?)"),
                {codigo, fechaIso, o, o + 2});
    db.exec(QStringLiteral("INSERT INTO PUNTOS_NOTAS_MEDIAS_ESO VALUES (?, ?, 'A', 5, 6, 7)"),
            {codigo, fechaIso});
    db.exec(QStringLiteral("INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI VALUES (?, ?, 'B11', 8)"),
            {codigo, fechaIso});
    db.exec(QStringLiteral("INSERT INTO PUNTOS_PROFESIONES VALUES (?, ?, 7, 3)"), {codigo, fechaIso});
    QVariantList v = {
        codigo,      fechaIso,   QStringLiteral("15000001"), QStringLiteral("4º ESO"), QStringLiteral("B"),
        QString(""), QString("")};
    for (int k = 1; k <= 12; ++k)
        v << media + k / 100.0;
    v << QStringLiteral("Observacións de ") + codigo;
    db.exec(QStringLiteral(
                "INSERT INTO PUNTOS_RESUMEN VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?)"),
            v);
}

// The leaf pages of a table of a closed file, in the order of its keys, and the file's page size.
struct Follas {
    QList<int> paxinas;
    int tamano = 0;
    qint64 posicion(int i) const { return qint64(paxinas[i] - 1) * tamano; }
};
inline Follas follasDe(const QString &ruta, const QString &tabla) {
    Follas r;
    db::Database bd;
    bd.open(ruta);
    db::Selection s(bd,
                    QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                   "ORDER BY path"),
                    {tabla});
    while (s.next())
        r.paxinas << s.integer(QStringLiteral("pageno"));
    db::Selection t(bd, QStringLiteral("SELECT page_size FROM pragma_page_size"));
    if (t.next())
        r.tamano = t.integer(QStringLiteral("page_size"));
    return r;
}

// A byte editor's damage to a closed file: the leaf page `de` of `tabla` (counted from 0 in the
// order of its keys) written over the leaf page `sobre`. A well-formed page in the wrong place,
// which every read takes without an error.
inline void follaSobreOutra(const QString &ruta, const QString &tabla, int de, int sobre) {
    const Follas follas = follasDe(ruta, tabla);
    ASSERT_GT(follas.paxinas.size(), std::max(de, sobre));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(follas.posicion(de)));
    const QByteArray folla = f.read(follas.tamano);
    ASSERT_TRUE(f.seek(follas.posicion(sobre)));
    ASSERT_EQ(f.write(folla), follas.tamano);
}

class Intercambio : public PruebaVentanas {
  protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        ASSERT_TRUE(pasta.isValid());
        gral.gUsuario = QString::fromLatin1(FreshDatabase::kAdmin);
    }
    QString en(const QString &nome) const { return pasta.filePath(nome); }

    // The window of a mode, open on the scratch folder.
    frmExportar &ventana(int modo) {
        gral.gModo = modo;
        frmExportar &v = ui::Carga<frmExportar>::ensureLoaded();
        ui::mostrarModal(v);
        v.Directorio->setPath(pasta.path());
        return v;
    }
    // Types the name and presses "&Aceptar".
    void aceptar(frmExportar &v, const QString &nome) {
        v.txtBDCopia->clear();
        QTest::keyClicks(v.txtBDCopia, nome);
        QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
    }
    void escribir(const QString &nome, const QByteArray &bytes) {
        QFile f(en(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The progress dialog of the last operation is gone.
    static bool sinAvance() {
        frmExportar *v = ui::Carga<frmExportar>::instancia();
        return !v || v->findChildren<QProgressDialog *>().isEmpty();
    }
    static bool aberta() { return ui::Carga<frmExportar>::cargado(); }

    // A copy of the open database as it stands, to be changed as another installation's file.
    QString outraBase(const QString &nome) {
        const QString r = en(nome);
        QFile::remove(r);
        db::Database modelo;
        modelo.open(fresh->dbPath());
        modelo.exec(QStringLiteral("VACUUM INTO ?"), {r});
        return r;
    }

    QTemporaryDir pasta;
};

} // namespace lumven::test
