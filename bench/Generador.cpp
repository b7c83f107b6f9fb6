/*
 * Builds data folders for the benchmarks. The installer makes an empty folder, and generarCarpeta
 * then fills it inside one transaction through reused prepared inserts. Every choice comes from a
 * seeded Azar, so the order in which the draws are made decides the rows; changing that order
 * changes every folder. Each student row is taken from the student's last questionnaire, and
 * escribirCuestionario writes each questionnaire's rows. carpetaGenerada keeps one folder per
 * size, seed and kVersion, marked finished by a .generado file. copiarCarpeta copies only the
 * database file.
 */
#include "Generador.h"
#include "Sentencia.h"

#include "install/Instalador.h"
#include "model/Esquema.h"
#include "model/puntuacion/Aptitudes.h"
#include "model/puntuacion/Asignaturas.h"

#include "db/Database.h"
#include "model/Passwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumven::banco {

namespace {

// A small generator of its own, so that a seed gives the same folder with any standard library.
class Azar {
  public:
    explicit Azar(std::uint64_t semilla) : s_(semilla * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    std::uint64_t siguiente() { // splitmix64
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Inclusive on both ends: entre(1, 100) takes the remainder by 100 and adds 1, giving 1..100.
    int entre(int desde, int hasta) { return desde + int(siguiente() % std::uint64_t(hasta - desde + 1)); }
    // True for draws 1..porCien, so probabilidad(40) holds for 40 of the 100 values.
    bool probabilidad(int porCien) { return entre(1, 100) <= porCien; }
    template <class T, std::size_t N> const T &de(const std::array<T, N> &a) {
        return a[entre(0, int(N) - 1)];
    }

  private:
    std::uint64_t s_;
};

const std::array<const char *, 64> kNombres = {
    "Uxía",      "Antía",    "Sabela", "Iria",   "Noa",       "Lúa",      "Xiana",       "Aldara",
    "Carme",     "Rosalía",  "Nerea",  "Ánxela", "María",     "Lucía",    "Sara",        "Paula",
    "Olaia",     "Candela",  "Mariña", "Alba",   "Brais",     "Iago",     "Xoán",        "Martiño",
    "Anxo",      "Roi",      "Breixo", "Uxío",   "Xabier",    "Adrián",   "Hugo",        "Pablo",
    "Daniel",    "Óscar",    "Rubén",  "Mateo",  "Xurxo",     "Antón",    "Fiz",         "Bieito",
    "Iñaki",     "Nuño",     "Begoña", "Íria",   "Eloísa",    "Tomé",     "Xosé Manuel", "María José",
    "Ana Belén", "Xiao",     "Damián", "Lois",   "Alexandre", "Nicolás",  "Xulia",       "Inés",
    "Mónica",    "Verónica", "Sofía",  "Ramón",  "Andrés",    "Cristián", "Yago",        "Estíbaliz",
};

const std::array<const char *, 96> kApelidos = {
    "Castiñeiras", "Núñez",     "Fernández", "Rodríguez", "Varela",    "Piñeiro", "Muíños",    "Iglesias",
    "Otero",       "Montes",    "Lourenzo",  "Castro",    "Rei",       "Seoane",  "Carballo",  "Domínguez",
    "Pérez",       "Álvarez",   "Vázquez",   "Mariño",    "Ferreiro",  "Outeiro", "Porto",     "Cortizo",
    "Bouzas",      "Quiroga",   "Gómez",     "López",     "Pazos",     "Ríos",    "Mosquera",  "Nogueira",
    "Sanmartín",   "Araújo",    "Fraga",     "Gil",       "Lema",      "Añón",    "Cancela",   "Fariña",
    "Toucedo",     "Viñas",     "Muñiz",     "Ibáñez",    "Bugallo",   "Souto",   "Couceiro",  "Vilariño",
    "Méndez",      "Martínez",  "García",    "González",  "Sánchez",   "Díaz",    "Rivas",     "Lorenzo",
    "Barreiro",    "Cabaleiro", "Pombo",     "Loureiro",  "Figueiras", "Dopico",  "Ferrín",    "Rañó",
    "Patiño",      "Cameselle", "Doval",     "Estévez",   "Gondar",    "Leiro",   "Sieiro",    "Ordóñez",
    "Castaño",     "Piñón",     "Maceiras",  "Queiruga",  "Teijeiro",  "Freire",  "Agrelo",    "Bermúdez",
    "Brandón",     "Cerviño",   "Eiroa",     "Faílde",    "Garrido",   "Lamas",   "Meixide",   "Nieto",
    "Pereiro",     "Regueiro",  "Salgueiro", "Tizón",     "Uzal",      "Valiño",  "Xunqueira", "Zas",
};

const std::array<const char *, 4> kCursos = {"3º ESO", "4º ESO", "1º Bacharelato", "2º Bacharelato"};
const std::array<const char *, 4> kModalidades = {"Ciencias da Natureza e da Saúde", "Tecnoloxía",
                                                  "Humanidades e Ciencias Sociais", "Artes"};
const std::array<const char *, 2> kOpciones = {"Opción A", "Opción B"};
const std::array<const char *, 6> kObservaciones = {
    "",
    "",
    "",
    "Interésase pola música e o deporte.",
    "Dúbida entre ciclo e universidade.",
    "Quere estudar Enxeñaría; boas notas en Matemáticas e Física."};

// The check letter is the one at the DNI number's remainder by 23.
constexpr const char *kLetrasDni = "TRWAGMYFPDXBNJZSQVHLCKE";

// Pads to two digits: 7 gives "07" and 12 gives "12".
std::string dosCifras(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string fechaIso(int anyo, int mes, int dia) {
    return std::to_string(anyo) + "-" + dosCifras(mes) + "-" + dosCifras(dia);
}

// Rounds to hundredths, so 737 / 100.0 is stored as 7.37.
double dosDecimales(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Seven statements prepared once and reused for every row. Each caller binds values in the order
// of the column list.
struct Escritores {
    explicit Escritores(sqlite3 *h)
        : alumno(h,
                 "INSERT INTO ALUMNOS (DNI, CODIGO, APEL1, APEL2, NOMBRE, FECHA_NAC, CENCOD, CURSO, GRUPO, "
                 "MODALIDAD, OPCION) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
          cuestionario(
              h, "INSERT INTO ALUMNOS_FECHAS (CODIGO, FECHA, CURSO, GRUPO, MODALIDAD, OPCION, PASSWORD) "
                 "VALUES (?,?,?,?,?,?,?)"),
          aptitud(
              h,
              "INSERT INTO PUNTOS_APTITUDES (CODIGO, FECHA, AP_CODIGO, PR_ORDEN, PUNTOS) VALUES (?,?,?,?,?)"),
          eso(h,
              "INSERT INTO PUNTOS_NOTAS_MEDIAS_ESO (CODIGO, FECHA, AS_CODIGO, PUNTOS_1, PUNTOS_2, PUNTOS_3) "
              "VALUES (?,?,?,?,?,?)"),
          bachi(h,
                "INSERT INTO PUNTOS_NOTAS_MEDIAS_BACHI (CODIGO, FECHA, AS_CODIGO, PUNTOS) VALUES (?,?,?,?)"),
          profesion(h, "INSERT INTO PUNTOS_PROFESIONES (CODIGO, FECHA, PR_CODIGO, PUNTOS) VALUES (?,?,?,?)"),
          resumen(h,
                  "INSERT INTO PUNTOS_RESUMEN (CODIGO, FECHA, CENCOD, CURSO, GRUPO, MODALIDAD, OPCION, "
                  "PUNTOS1, PUNTOS2, PUNTOS3, PUNTOS4, PUNTOS5, PUNTOS6, PUNTOS7, PUNTOS8, PUNTOS9, "
                  "PUNTOS10, PUNTOS11, PUNTOS12, OBSERV) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)") {}
    Sentencia alumno, cuestionario, aptitud, eso, bachi, profesion, resumen;
};

// The subject codes as the steps store them.
struct Codigos {
    std::vector<std::string> aptitudes, eso, bachiPrimero, bachiSegundo;
    // The source functions are indexed from 1, so each loop runs from 1 up to and including its
    // count.
    Codigos() {
        for (int k = 1; k <= kNumAptitudes; ++k)
            aptitudes.push_back(lumven::aptitudes()[k].codigo.toStdString());
        for (int n = 1; n <= academico::kNumAsignaturasESO; ++n)
            eso.push_back(academico::letraESO(n).toStdString());
        for (int i = 1; i <= academico::kNumPrimero; ++i)
            bachiPrimero.push_back(academico::codigoBachi(1, i).toStdString());
        for (int i = 1; i <= academico::kNumSegundo; ++i)
            bachiSegundo.push_back(academico::codigoBachi(2, i).toStdString());
    }
};

struct Cuestionario {
    std::string fecha;
    int curso = 0; // 0..3, an index of kCursos
    std::string grupo, modalidad, opcion;
};

void escribirCuestionario(Escritores &w, Azar &azar, const Codigos &cod, const std::string &codigo,
                          const std::string &cencod, const Cuestionario &c, const std::string &hash) {
    // Courses 2 and 3 of kCursos are the two Bacharelato years.
    const bool bachi = c.curso >= 2;
    // The register stores a missing modality or option as one blank; the summary takes them as typed.
    const std::string modalidad = c.modalidad.empty() ? " " : c.modalidad;
    const std::string opcion = c.opcion.empty() ? " " : c.opcion;
    w.cuestionario.texto(codigo).texto(c.fecha).texto(kCursos[c.curso]).texto(c.grupo).texto(modalidad);
    w.cuestionario.texto(opcion).texto(hash).hecho();

    // Every aptitude gets kItemsPorAptitud item rows, each scored 0..4.
    for (const std::string &ap : cod.aptitudes)
        for (int orden = 1; orden <= kItemsPorAptitud; ++orden)
            w.aptitud.texto(codigo).texto(c.fecha).texto(ap).entero(orden).entero(azar.entre(0, 4)).hecho();

    // Every first-year subject gets a row, scored 3..10 with 40% chance and 0 otherwise.
    // Second-year subjects score only in course 3, with 30% chance.
    if (bachi) {
        for (const std::string &as : cod.bachiPrimero)
            w.bachi.texto(codigo)
                .texto(c.fecha)
                .texto(as)
                .entero(azar.probabilidad(40) ? azar.entre(3, 10) : 0)
                .hecho();
        for (const std::string &as : cod.bachiSegundo)
            w.bachi.texto(codigo)
                .texto(c.fecha)
                .texto(as)
                .entero(c.curso == 3 && azar.probabilidad(30) ? azar.entre(3, 10) : 0)
                .hecho();
    }
    // ESO marks are always written for courses 0 and 1, and for half of the Bacharelato
    // questionnaires. The third mark is 0 in course 0.
    if (!bachi || azar.probabilidad(50))
        for (const std::string &as : cod.eso) {
            const int p1 = azar.entre(3, 10), p2 = azar.entre(3, 10);
            const int p3 = c.curso == 0 ? 0 : azar.entre(3, 10);
            w.eso.texto(codigo).texto(c.fecha).texto(as).entero(p1).entero(p2).entero(p3).hecho();
        }

    // 120 profession rows per questionnaire, each scored 0..3.
    for (int pr = 1; pr <= 120; ++pr)
        w.profesion.texto(codigo).texto(c.fecha).entero(pr).entero(azar.entre(0, 3)).hecho();

    // The summary takes modality and option as they are, so an empty value stays empty here but
    // becomes a blank in the register.
    w.resumen.texto(codigo).texto(c.fecha).texto(cencod).texto(kCursos[c.curso]).texto(c.grupo);
    w.resumen.texto(c.modalidad).texto(c.opcion);
    // Twelve scores from 0.00 to 10.00 in hundredths. Three of the six observations are empty.
    for (int k = 1; k <= 12; ++k)
        w.resumen.real(dosDecimales(azar.entre(0, 1000) / 100.0));
    w.resumen.texto(azar.de(kObservaciones)).hecho();
}

// Ordered by CENCOD so that a drawn index gives the same school for a seed. The empty case throws,
// because the draw below would otherwise take a remainder by zero.
std::vector<std::string> leerCentros(sqlite3 *h) {
    std::vector<std::string> centros;
    Sentencia s(h, "SELECT CENCOD FROM CENTROS ORDER BY CENCOD");
    while (s.fila())
        centros.push_back(s.columnaTexto(0).toStdString());
    if (centros.empty())
        throw std::runtime_error("lumven-generar: the installed CENTROS table is empty");
    return centros;
}

} // namespace

CarpetaGenerada generarCarpeta(const QString &carpeta, int cuestionarios, std::uint32_t semilla) {
    // Zero is allowed: the loop below never runs and the folder has no students.
    if (cuestionarios < 0)
        throw std::runtime_error("lumven-generar: the number of questionnaires cannot be negative");
    instalador::Opciones o;
    o.carpetaDatos = carpeta;
    o.admin = kAdmin;
    o.adminPassword = kAdminPassword;
    o.invitado = kInvitado;
    o.passwordCuestionario = kPasswordCuestionario;
    try {
        instalador::instalar(o);
    } catch (const instalador::ErrorInstalacion &e) {
        throw std::runtime_error("lumven-generar: " + e.mensaje().toStdString());
    }

    CarpetaGenerada g;
    g.carpeta = carpeta;
    g.baseDatos = QDir(carpeta).filePath(QStringLiteral("LUMVEN.MDB"));
    db::Database bd;
    bd.open(g.baseDatos);
    sqlite3 *h = bd.nativo();
    // Syncing and the rollback journal are turned down for the bulk load. The journal goes back to
    // DELETE before the close.
    ejecutar(h, "PRAGMA synchronous = OFF");
    ejecutar(h, "PRAGMA journal_mode = MEMORY");
    ejecutar(h, "PRAGMA cache_size = -262144");

    // Hashing is slow on purpose: one hash serves every questionnaire.
    const std::string hash =
        passwords::hashPassword(QString::fromLatin1(kPasswordCuestionario)).toStdString();
    // Schools, codes and the generator are set up before BEGIN; every draw from here on shapes the
    // rows.
    const std::vector<std::string> centros = leerCentros(h);
    const Codigos cod;
    Azar azar(semilla);

    ejecutar(h, "BEGIN");
    {
        // Scoped so its statements are finalized before COMMIT and before the close.
        Escritores w(h);
        int hechos = 0;
        // n numbers students from 1, and hechos counts questionnaires. The loop ends once hechos
        // reaches the target.
        for (int n = 1; hechos < cuestionarios; ++n) {
            // One to three questionnaires, a school year apart, through the four courses.
            const int r = azar.entre(1, 100);
            // 1, 2 or 3 questionnaires with 55, 30 and 15% chance, capped by what is left: with 10
            // wanted and 9 done, only 1.
            const int cuantos = std::min(r <= 55 ? 1 : r <= 85 ? 2 : 3, cuestionarios - hechos);
            // The first course runs from 0 to 4 - cuantos, so the last course stays within
            // kCursos. With three questionnaires, the student starts in course 0 or 1.
            const int primerCurso = azar.entre(0, 4 - cuantos);
            const int primerAnyo = azar.entre(2016, 2026 - cuantos);
            char codigo_[24];
            // The year followed by n padded to six digits: 2019 and 42 give "2019000042". The year
            // always has four digits and n is unique, so codes never repeat.
            std::snprintf(codigo_, sizeof codigo_, "%d%06d", primerAnyo, n);
            const std::string codigo = codigo_;
            const int numeroDni = azar.entre(10000000, 99999999);
            const std::string dni = std::to_string(numeroDni) + kLetrasDni[numeroDni % 23];
            // About one student in a hundred gets a school code built from parts, not one read
            // from CENTROS.
            const std::string cencod = azar.probabilidad(1)
                                           ? std::to_string(azar.de(std::array{15, 27, 32, 36})) + "999" +
                                                 std::to_string(azar.entre(100, 999))
                                           : centros[azar.entre(0, int(centros.size()) - 1)];
            const std::string grupo(1, char('A' + azar.entre(0, 9)));
            // 14 years before the first year, minus the course, minus one more with 15% chance:
            // first year 2019 in course 1 gives 2004, or 2003.
            const int anyoNac = primerAnyo - 14 - primerCurso - (azar.probabilidad(15) ? 1 : 0);
            const std::string nacimiento = fechaIso(anyoNac, azar.entre(1, 12), azar.entre(1, 28));

            std::vector<Cuestionario> qs;
            // Drawn once per student, so all of a student's Bacharelato questionnaires share one
            // modality.
            std::string modalidad = kModalidades[azar.entre(0, 3)];
            for (int i = 0; i < cuantos; ++i) {
                Cuestionario c;
                c.curso = primerCurso + i;
                const int anyo = primerAnyo + i;
                // October–December of the school year or January–May of the next, with days 1..28
                // so every month is valid. The month ranges do not overlap, so one student's dates
                // never coincide.
                c.fecha = azar.probabilidad(50) ? fechaIso(anyo, azar.entre(10, 12), azar.entre(1, 28))
                                                : fechaIso(anyo + 1, azar.entre(1, 5), azar.entre(1, 28));
                c.grupo = grupo;
                if (c.curso >= 2)
                    c.modalidad = modalidad;
                // Course 1 always has an option, Bacharelato courses half the time, and course 0
                // never.
                if (c.curso == 1 || (c.curso >= 2 && azar.probabilidad(50)))
                    c.opcion = kOpciones[azar.entre(0, 1)];
                qs.push_back(c);
            }
            // The student row shows the course, modality and option of the last questionnaire,
            // with blanks for missing values.
            const Cuestionario &ultimo = qs.back();
            w.alumno.texto(dni).texto(codigo).texto(azar.de(kApelidos)).texto(azar.de(kApelidos));
            w.alumno.texto(azar.de(kNombres)).texto(nacimiento).texto(cencod).texto(kCursos[ultimo.curso]);
            w.alumno.texto(grupo).texto(ultimo.modalidad.empty() ? " " : ultimo.modalidad);
            w.alumno.texto(ultimo.opcion.empty() ? " " : ultimo.opcion).hecho();
            for (const Cuestionario &c : qs)
                escribirCuestionario(w, azar, cod, codigo, cencod, c, hash);
            hechos += cuantos;
            ++g.alumnos;
        }
        // Can be below the loop's running sum only if none were wanted; otherwise it equals the
        // target exactly, because cuantos is capped.
        g.cuestionarios = hechos;
    }
    ejecutar(h, "COMMIT");
    esquema::plegarPendientes(bd); // the students written above, folded as the program opens them
    ejecutar(h, "PRAGMA journal_mode = DELETE");
    bd.close();
    return g;
}

namespace {

// Part of the folder name, so a new value makes every kept folder again.
constexpr int kVersion = 4;

QString carpetaBase() {
    const QString d = qEnvironmentVariable("LUMVEN_BENCH_DIR");
    return d.isEmpty() ? QDir::tempPath() + QStringLiteral("/lumven-bench") : d;
}

} // namespace

CarpetaGenerada carpetaGenerada(int cuestionarios, std::uint32_t semilla) {
    // The version in the name makes folders of an older generator (or schema) again.
    const QString dir =
        carpetaBase() + QStringLiteral("/q%1-s%2-v%3").arg(cuestionarios).arg(semilla).arg(kVersion);
    const QString hecho = dir + QStringLiteral("/.generado");
    CarpetaGenerada g;
    g.carpeta = dir;
    g.baseDatos = dir + QStringLiteral("/LUMVEN.MDB");
    QFile marca(hecho);
    // The marker holds "students questionnaires". It is reused only when it has exactly these two
    // parts and the database file exists.
    if (marca.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> partes = marca.readAll().trimmed().split(' ');
        if (partes.size() == 2 && QFileInfo::exists(g.baseDatos)) {
            g.alumnos = partes[0].toInt();
            g.cuestionarios = partes[1].toInt();
            return g;
        }
    }
    // A folder left half made by an interrupted run is made again.
    QDir(dir).removeRecursively();
    // The marker is written last, so a folder without it is made again from scratch.
    QDir().mkpath(carpetaBase());
    g = generarCarpeta(dir, cuestionarios, semilla);
    QFile fin(hecho);
    if (!fin.open(QIODevice::WriteOnly))
        throw std::runtime_error("lumven-generar: cannot write " + hecho.toStdString());
    fin.write(QByteArray::number(g.alumnos) + ' ' + QByteArray::number(g.cuestionarios) + '\n');
    return g;
}

CarpetaGenerada copiarCarpeta(const CarpetaGenerada &origen, const QString &destino) {
    QDir().mkpath(destino);
    CarpetaGenerada g = origen;
    g.carpeta = destino;
    g.baseDatos = QDir(destino).filePath(QStringLiteral("LUMVEN.MDB"));
    // QFile::copy does not overwrite, so an earlier copy at the destination is removed first.
    QFile::remove(g.baseDatos);
    if (!QFile::copy(origen.baseDatos, g.baseDatos))
        throw std::runtime_error("lumven-generar: cannot copy " + origen.baseDatos.toStdString());
    // Sets owner read and write on the copy, whatever the source's permissions are.
    QFile::setPermissions(g.baseDatos, QFile::ReadOwner | QFile::WriteOwner);
    return g;
}

} // namespace lumven::banco
