/*
 * Reads an area's outlet catalogue into trees of NodoSalida, one query per level. leerFamilias
 * lists the area's families, and the public readers then query each family's elements directly
 * (kind "F") or its groups and then each group's elements (kind "U"). A call therefore issues one
 * query per family and, for university families, one more per group. All queries go through
 * db::Selection with bound parameters, so an engine failure surfaces as a DbError. Names are
 * ordered with the LUMVEN collation that Database::connect registers on the connection.
 */
#include "model/tablas/Salidas.h"

namespace lumven {

namespace {

std::optional<QString> leerDescripcion(db::Database &bd, int area) {
    db::Selection s(bd, QStringLiteral("SELECT DESCAREA FROM RESUL_AREAS WHERE CODAREA = ?"), {area});
    std::optional<QString> desc;
    // When several rows match, the last one read wins; no row leaves the optional empty, so the
    // caller can tell an unknown area from an empty description.
    while (s.next())
        desc = s.text(QStringLiteral("DESCAREA"));
    return desc;
}

std::vector<NodoSalida> leerElementos(db::Database &bd, int area, int familia) {
    std::vector<NodoSalida> nodos;
    db::Selection s(
        bd,
        QStringLiteral("SELECT DESCELEM FROM RESUL_ELEMENTOS WHERE CODAREA = ? AND CODFAMILIA = ? "
                       "ORDER BY DESCELEM COLLATE LUMVEN"),
        {area, familia});
    while (s.next())
        nodos.push_back({s.text(QStringLiteral("DESCELEM")), {}});
    return nodos;
}

std::vector<NodoSalida> leerGrupos(db::Database &bd, int area, int familia) {
    std::vector<NodoSalida> grupos;
    // codigos runs parallel to grupos: codigos[i] is the CODGRUPO of grupos[i]. NodoSalida keeps
    // only text, so the codes must be held here for the second pass.
    std::vector<int> codigos;
    {
        // This Selection lives in its own scope so its query is finished and destroyed before the
        // per-group queries below run on the same connection.
        db::Selection s(
            bd,
            QStringLiteral("SELECT CODGRUPO, DESCGRUPO FROM RESUL_GRUPOS "
                           "WHERE CODAREA = ? AND CODFAMILIA = ? ORDER BY CODAREA, CODFAMILIA, CODGRUPO"),
            {area, familia});
        while (s.next()) {
            grupos.push_back({s.text(QStringLiteral("DESCGRUPO")), {}});
            codigos.push_back(s.integer(QStringLiteral("CODGRUPO")));
        }
    }
    // One query per group; the groups stay in code order, while each group's elements are sorted
    // by name.
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        db::Selection s(
            bd,
            QStringLiteral("SELECT DESCELEM FROM RESUL_ELEMENTOS "
                           "WHERE CODAREA = ? AND CODFAMILIA = ? AND CODGRUPO = ? "
                           "ORDER BY DESCELEM COLLATE LUMVEN, CODAREA, CODFAMILIA, CODGRUPO, CODELEM"),
            {area, familia, codigos[i]});
        while (s.next())
            grupos[i].hijos.push_back({s.text(QStringLiteral("DESCELEM")), {}});
    }
    return grupos;
}

struct Familia {
    int codigo;
    QString tipo;
    QString descripcion;
};

// porNombre picks the ORDER BY: by folded description with ties broken by code, or by code alone.
std::vector<Familia> leerFamilias(db::Database &bd, int area, bool porNombre) {
    std::vector<Familia> familias;
    db::Selection s(
        bd,
        QStringLiteral(
            "SELECT CODFAMILIA, TIPO, DESCFAMILIA FROM RESUL_FAMILIAS WHERE CODAREA = ? ORDER BY ") +
            (porNombre ? QStringLiteral("DESCFAMILIA COLLATE LUMVEN, CODAREA, CODFAMILIA")
                       : QStringLiteral("CODAREA, CODFAMILIA")),
        {area});
    while (s.next())
        familias.push_back({s.integer(QStringLiteral("CODFAMILIA")), s.text(QStringLiteral("TIPO")),
                            s.text(QStringLiteral("DESCFAMILIA"))});
    return familias;
}

} // namespace

SalidasArea leerSalidasArea(db::Database &bd, int area) {
    SalidasArea salidas;
    salidas.descripcion = leerDescripcion(bd, area);
    // Families are read in name order, so fp and univ each keep that order; a family whose TIPO is
    // neither "F" nor "U" is skipped.
    for (const Familia &f : leerFamilias(bd, area, true)) {
        if (f.tipo == QStringLiteral("F"))
            salidas.fp.push_back({f.descripcion, leerElementos(bd, area, f.codigo)});
        else if (f.tipo == QStringLiteral("U"))
            salidas.univ.push_back({f.descripcion, leerGrupos(bd, area, f.codigo)});
    }
    return salidas;
}

SalidasArea leerSalidasMilitares(db::Database &bd, int area) {
    SalidasArea salidas;
    salidas.descripcion = leerDescripcion(bd, area);
    // Families come in code order, not name order, and "U" families are ignored, so univ stays
    // empty.
    for (const Familia &f : leerFamilias(bd, area, false))
        if (f.tipo == QStringLiteral("F"))
            salidas.fp.push_back({f.descripcion, leerElementos(bd, area, f.codigo)});
    return salidas;
}

QString tituloSalidas(int area, const QString &descripcion) {
    // Example: (3, "Ciencias") gives "Área 3: Ciencias".
    return QStringLiteral("Área ") + QString::number(area) + QStringLiteral(": ") + descripcion;
}

} // namespace lumven
