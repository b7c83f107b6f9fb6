#pragma once
// The records in which a questionnaire's data travel. Plain values: copying one copies every field.
// Arrays are indexed from 1 as the domain counts them; element 0 is unused.

#include <QString>
#include <array>
#include <cstdint>

namespace lumven {

using Entero = std::int16_t;

struct TDatosAlumno {
    QString Dni;       // identity-card number, at most 11
    QString Codigo;    // student code, at most 15
    QString Apel1;     // at most 30
    QString Apel2;     // at most 30
    QString Nombre;    // at most 30
    QString FechaNac;  // "dd/mm/yyyy"
    QString CenCod;    // school code, at most 8
    QString CenNom;    // school name
    QString Curso;     // "3º ESO", "4º ESO", "1º Bacharelato", "2º Bacharelato"
    QString Grupo;     // "A" to "J"
    QString Modalidad; // empty (or one blank) when none
    QString Opcion;    // "Opción A", "Opción B"; empty (or one blank) when none
    QString Etapa;     // "E" or "B"
    QString Password;  // the questionnaire's password as stored: its Argon2id hash
    bool operator==(const TDatosAlumno &) const = default;
};

struct TRespuestasAptitudes {
    QString Codigo, Fecha;
    std::array<std::array<Entero, 6>, 9> Puntos{}; // Puntos[aptitude 1..8][statement 1..5]
    bool operator==(const TRespuestasAptitudes &) const = default;
};

struct TNotasESO {
    QString Codigo, Fecha;
    std::array<std::array<Entero, 4>, 24> Puntos{}; // Puntos[subject 1..23][column 1..3]
    bool operator==(const TNotasESO &) const = default;
};

struct TNotasBachi {
    QString Codigo, Fecha;
    // Marks as typed, with their one decimal (6.5 stays 6.5).
    std::array<double, 25> Primero{}; // 1..24: "B11".."B124"
    std::array<double, 37> Segundo{}; // 1..36: "B21".."B236"
    bool operator==(const TNotasBachi &) const = default;
};

struct TRespuestasIntereses {
    QString Codigo, Fecha;
    std::array<Entero, 121> Puntos{}; // 1..120
    bool operator==(const TRespuestasIntereses &) const = default;
};

struct TPuntosArea {
    QString Codigo, Fecha;
    std::array<double, 13> Puntos{}; // area 1..12
    bool operator==(const TPuntosArea &) const = default;
};

struct TResumen {
    QString Codigo, Fecha;
    std::array<double, 13> Puntos{}; // final mean of area 1..12
    QString Observ;                  // at most 255 characters
    bool operator==(const TResumen &) const = default;
};

} // namespace lumven
