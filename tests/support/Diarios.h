#pragma once
// The journal and write-ahead log beside a database file: in every form that is not an ordinary
// file of its own, left by a crash in the middle of a write, and a record of the files around a
// database, to see that a start changed none of them.

#include "db/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lumven::test {

struct DiarioAlleo {
    enum Forma { Enlace, EnlaceColgante, EnlaceDuro, Cartafol, Fifo };
    std::string que;
    QString sufixo; // "-journal" or "-wal"
    Forma forma;

    // Makes it beside `bd`. What a link reaches is `fora` + its name (outside the data folder,
    // open to others and holding a few bytes); a dangling link points beside it.
    void facer(const QString &bd, const QString &fora) const {
        const QString ruta = bd + sufixo;
        const QString outro = alcanzado(fora);
        ASSERT_TRUE(QDir().mkpath(fora));
        if (forma != EnlaceColgante) {
            QFile f(outro);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("unhas paxinas doutro ficheiro\n");
            f.close();
            ASSERT_EQ(::chmod(QFile::encodeName(outro).constData(), 0644), 0);
        }
        const QByteArray r = QFile::encodeName(ruta), o = QFile::encodeName(outro);
        switch (forma) {
        case Enlace:
            ASSERT_EQ(::symlink(o.constData(), r.constData()), 0);
            break;
        case EnlaceColgante:
            ASSERT_EQ(::symlink(QFile::encodeName(fora + "/ningun").constData(), r.constData()), 0);
            break;
        case EnlaceDuro:
            ASSERT_EQ(::link(o.constData(), r.constData()), 0);
            break;
        case Cartafol:
            ASSERT_EQ(::mkdir(r.constData(), 0755), 0);
            ASSERT_EQ(::chmod(r.constData(), 0755), 0);
            break;
        case Fifo:
            ASSERT_EQ(::mkfifo(r.constData(), 0644), 0);
            ASSERT_EQ(::chmod(r.constData(), 0644), 0);
            break;
        }
    }
    QString alcanzado(const QString &fora) const { return fora + "/LUMVEN.MDB" + sufixo; }
};

// Every form, for the journal and for the write-ahead log.
inline std::vector<DiarioAlleo> diariosAlleos() {
    const std::pair<DiarioAlleo::Forma, const char *> formas[] = {
        {DiarioAlleo::Enlace, "a symbolic link to a file"},
        {DiarioAlleo::EnlaceColgante, "a dangling symbolic link"},
        {DiarioAlleo::EnlaceDuro, "a second hard link"},
        {DiarioAlleo::Cartafol, "a folder"},
        {DiarioAlleo::Fifo, "a FIFO"},
    };
    std::vector<DiarioAlleo> v;
    for (const char *sufixo : {"-journal", "-wal"})
        for (const auto &[forma, que] : formas)
            v.push_back({std::string(sufixo) + " " + que, QString::fromLatin1(sufixo), forma});
    return v;
}

// What a start could change: the names in the data folder and, for each path, its kind, mode,
// link count, where it links to and the bytes it reaches.
inline QString estadoFicheiros(const QString &carpeta, const QStringList &rutas) {
    QString s =
        QDir(carpeta)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
            .join(' ');
    for (const QString &ruta : rutas) {
        const QByteArray nome = QFile::encodeName(ruta);
        struct stat st {};
        s += "\n" + ruta + ": ";
        if (::lstat(nome.constData(), &st) != 0) {
            s += "none";
            continue;
        }
        s += QString("%1 %2 links").arg(st.st_mode, 0, 8).arg(st.st_nlink);
        if (S_ISLNK(st.st_mode))
            s += " -> " + QFileInfo(ruta).symLinkTarget();
        if (::stat(nome.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            QFile f(ruta);
            s += f.open(QIODevice::ReadOnly)
                     ? " " + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()
                     : QString(" unreadable");
        }
    }
    return s;
}

// Students enough that a write of them all spills to the file before its commit.
inline constexpr int kFilasDiario = 2000;

// Leaves at `bd` what a crash in the middle of a write leaves: the file holding part of the
// write and, beside it, its journal holding the pages as they were. Before the write, and after
// the journal is rolled back, ALUMNOS has kFilasDiario rows, none with APEL1 'despois'. `fora` is
// a folder outside the data folder to work in.
inline void deixarDiarioQuente(const QString &bd, const QString &fora) {
    {
        db::Database b;
        b.open(bd);
        db::enTransaccion(b, [&] {
            for (int i = 0; i < kFilasDiario; ++i)
                b.exec("INSERT INTO ALUMNOS (CODIGO, APEL1) VALUES (?, ?)",
                       {QString("D%1").arg(i), QString(150, 'x')});
        });
    }
    ASSERT_TRUE(QDir().mkpath(fora));
    const QString copia = fora + "/copia.mdb";
    ASSERT_TRUE(QFile::copy(bd, copia));
    QFile antes(bd);
    ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
    const QByteArray bytesAntes = antes.readAll();
    antes.close();
    db::Database escritor;
    escritor.open(copia);
    escritor.exec("PRAGMA cache_size = 10"); // pages spill to the file before the commit
    escritor.exec("BEGIN");
    escritor.exec("UPDATE ALUMNOS SET APEL1 = 'despois'");
    // The files as they are at this moment: the crash.
    ASSERT_TRUE(QFile::remove(bd));
    ASSERT_TRUE(QFile::copy(copia, bd));
    ASSERT_TRUE(QFile::copy(copia + "-journal", bd + "-journal"));
    escritor.exec("ROLLBACK");
    escritor.close();
    QFile despois(bd);
    ASSERT_TRUE(despois.open(QIODevice::ReadOnly));
    ASSERT_NE(despois.readAll(), bytesAntes) << "the write never reached the file";
    ASSERT_GT(QFileInfo(bd + "-journal").size(), 0);
}

} // namespace lumven::test
