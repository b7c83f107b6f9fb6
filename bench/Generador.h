#pragma once
// Data folders of any size for the benchmarks: made by the installer, then filled with N
// questionnaires as the program writes them, deterministically from a seed.
//
//   auto carpeta = lumven::banco::carpetaGenerada(100000, 1); // made once, then reused
//   db.open(carpeta.baseDatos);
//
// The same (N, seed) gives the same rows (but for the password hash's random salt).

#include <QString>
#include <cstdint>

namespace lumven::banco {

// The accounts of every generated folder.
inline constexpr const char *kAdmin = "ORIENTA";
inline constexpr const char *kAdminPassword = "CLAVE1";
inline constexpr const char *kInvitado = "INVITA";
inline constexpr const char *kPasswordCuestionario = "CUEST1";

struct CarpetaGenerada {
    QString carpeta;   // the data folder
    QString baseDatos; // <carpeta>/LUMVEN.MDB
    int alumnos = 0;
    int cuestionarios = 0;
};

// Installs a new data folder at `carpeta` (which must not hold a database file) and fills it
// with `cuestionarios` questionnaires: students with Galician names, schools of the four
// provinces (about one student in a hundred at a school missing from CENTROS), one to three
// questionnaires per student over several school years, every row of the six questionnaire
// tables, each questionnaire's password hashed. Throws std::runtime_error on a failure.
CarpetaGenerada generarCarpeta(const QString &carpeta, int cuestionarios, std::uint32_t semilla);

// A generated folder kept between runs under $LUMVEN_BENCH_DIR (default: the system's temporary
// folder + "/lumven-bench"), one per (N, seed): made on first use, reused afterwards.
// Benchmarks that change the file work on a copy (copiarCarpeta).
CarpetaGenerada carpetaGenerada(int cuestionarios, std::uint32_t semilla = 1);

// Copies a generated folder's database file to `destino` (a folder, made if missing) and
// returns the copy's description.
CarpetaGenerada copiarCarpeta(const CarpetaGenerada &origen, const QString &destino);

} // namespace lumven::banco
