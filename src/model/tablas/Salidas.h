#pragma once
// The catalogue of study and career outlets of an area (tables RESUL_AREAS, RESUL_FAMILIAS,
// RESUL_GRUPOS, RESUL_ELEMENTOS), read only.

#include "db/Database.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumven {

struct NodoSalida {
    QString texto;
    std::vector<NodoSalida> hijos;
};

struct SalidasArea {
    std::optional<QString> descripcion; // DESCAREA, when the area has a row
    std::vector<NodoSalida> fp;         // vocational-training families and their studies
    std::vector<NodoSalida> univ;       // university branches, their groups and degrees
};

// The outlets of area a: families by name, vocational ones ("F") with their elements by name,
// university ones ("U") with their groups by code and each group's elements by name; other
// kinds left out. Names compare and sort ignoring case and accents. Throws DbError.
SalidasArea leerSalidasArea(db::Database &bd, int area);
// The military scales: families of kind "F" only, by code, each with its elements by name.
SalidasArea leerSalidasMilitares(db::Database &bd, int area);

// The window's title: "Área " a ": " and the description.
QString tituloSalidas(int area, const QString &descripcion);

} // namespace lumven
