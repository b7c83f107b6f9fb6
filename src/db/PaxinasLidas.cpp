/*
 * Counts the engine's file activity on a connection's main database file by slipping a file layer
 * under SQLite. instalarContadorPaxinas registers this layer once, as the default, and it passes
 * every call on to the previous default. It wraps only main database files, placing the real file
 * just after its own header and routing each file call through a method table. A PaxinasLidas
 * object finds its connection's file and, if that file went through the layer, attaches itself as
 * the file's counter, putting back the previous counter when destroyed. Files opened before
 * installation are never counted.
 */
#include "db/PaxinasLidas.h"

#include "db/Database.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <sqlite3.h>

namespace lumven::db {

// A database file of the engine's own file layer, wrapped: the engine's file follows this one in
// the memory the engine gives.
struct Ficheiro {
    // Must stay first: the engine treats the whole block as a plain sqlite3_file and reads
    // pMethods from here.
    sqlite3_file base;
    // The previous default layer's file, living in the same block just after this header.
    sqlite3_file *real;
    // The attached counter, or null; read afresh on every call, so attaching or detaching takes
    // effect at once.
    PaxinasLidas *contador;
};

namespace {

// The default layer found at install time; every call of this layer ends in it.
sqlite3_vfs *orixe = nullptr;
sqlite3_vfs capa{};
// Indexed by version minus one, so a wrapped file shows the engine the same method version as its
// real file.
sqlite3_io_methods metodos[3]; // one for each version of the engine's file methods

Ficheiro *f(sqlite3_file *p) {
    return reinterpret_cast<Ficheiro *>(p);
}
sqlite3_file *r(sqlite3_file *p) {
    return f(p)->real;
}
const sqlite3_io_methods *m(sqlite3_file *p) {
    return r(p)->pMethods;
}

int pechar(sqlite3_file *p) {
    return m(p)->xClose(r(p));
}
// Counts each read call once it returns, whether it succeeded or not.
int ler(sqlite3_file *p, void *datos, int n, sqlite3_int64 onde) {
    const int rc = m(p)->xRead(r(p), datos, n, onde);
    if (PaxinasLidas *c = f(p)->contador)
        c->lida();
    return rc;
}
int escribir(sqlite3_file *p, const void *datos, int n, sqlite3_int64 onde) {
    const int rc = m(p)->xWrite(r(p), datos, n, onde);
    if (PaxinasLidas *c = f(p)->contador)
        c->escrita();
    return rc;
}
int truncar(sqlite3_file *p, sqlite3_int64 tamano) {
    return m(p)->xTruncate(r(p), tamano);
}
int sincronizar(sqlite3_file *p, int flags) {
    const int rc = m(p)->xSync(r(p), flags);
    if (PaxinasLidas *c = f(p)->contador)
        c->sincronizado();
    return rc;
}
int tamano(sqlite3_file *p, sqlite3_int64 *t) {
    return m(p)->xFileSize(r(p), t);
}
int bloquear(sqlite3_file *p, int nivel) {
    return m(p)->xLock(r(p), nivel);
}
int desbloquear(sqlite3_file *p, int nivel) {
    return m(p)->xUnlock(r(p), nivel);
}
int reservado(sqlite3_file *p, int *si) {
    return m(p)->xCheckReservedLock(r(p), si);
}
int control(sqlite3_file *p, int op, void *arg) {
    return m(p)->xFileControl(r(p), op, arg);
}
int sector(sqlite3_file *p) {
    return m(p)->xSectorSize(r(p));
}
int caracteristicas(sqlite3_file *p) {
    return m(p)->xDeviceCharacteristics(r(p));
}
int shmMapa(sqlite3_file *p, int rexion, int tam, int extender, void volatile **pp) {
    return m(p)->xShmMap(r(p), rexion, tam, extender, pp);
}
int shmBloqueo(sqlite3_file *p, int desde, int n, int flags) {
    return m(p)->xShmLock(r(p), desde, n, flags);
}
void shmBarreira(sqlite3_file *p) {
    m(p)->xShmBarrier(r(p));
}
int shmSoltar(sqlite3_file *p, int borrar) {
    return m(p)->xShmUnmap(r(p), borrar);
}
// Counts only when a mapped page is handed back; with no mapping the engine reads the page through
// xRead, which counts it there.
int traer(sqlite3_file *p, sqlite3_int64 onde, int n, void **pp) {
    const int rc = m(p)->xFetch(r(p), onde, n, pp);
    if (PaxinasLidas *c = f(p)->contador; c && *pp)
        c->lida();
    return rc;
}
int devolver(sqlite3_file *p, sqlite3_int64 onde, void *pg) {
    return m(p)->xUnfetch(r(p), onde, pg);
}

// A main database file is wrapped; journals, logs and temporary files are the engine's own,
// opened in place.
int abrir(sqlite3_vfs *, const char *nome, sqlite3_file *p, int flags, int *saida) {
    // Other files are opened straight into p and keep the previous layer's methods, which is how
    // PaxinasLidas tells them apart.
    if (!(flags & SQLITE_OPEN_MAIN_DB))
        return orixe->xOpen(orixe, nome, p, flags, saida);
    Ficheiro *x = f(p);
    x->real = reinterpret_cast<sqlite3_file *>(x + 1);
    // Cleared first so a failed open leaves base.pMethods null, and the engine then has nothing to
    // close.
    x->real->pMethods = nullptr;
    x->contador = nullptr;
    const int rc = orixe->xOpen(orixe, nome, x->real, flags, saida);
    // For example, a real file of version 2 gets metodos[1]. The engine checks the version before
    // calling the memory-mapping methods, so it never calls one the real file lacks.
    x->base.pMethods =
        x->real->pMethods ? &metodos[std::clamp(x->real->pMethods->iVersion, 1, 3) - 1] : nullptr;
    return rc;
}

int borrar(sqlite3_vfs *, const char *nome, int sincro) {
    return orixe->xDelete(orixe, nome, sincro);
}
int acceso(sqlite3_vfs *, const char *nome, int flags, int *si) {
    return orixe->xAccess(orixe, nome, flags, si);
}
int rutaCompleta(sqlite3_vfs *, const char *nome, int n, char *saida) {
    return orixe->xFullPathname(orixe, nome, n, saida);
}
void *dlAbrir(sqlite3_vfs *, const char *nome) {
    return orixe->xDlOpen(orixe, nome);
}
void dlErro(sqlite3_vfs *, int n, char *msx) {
    orixe->xDlError(orixe, n, msx);
}
void (*dlSimbolo(sqlite3_vfs *, void *h, const char *nome))(void) {
    return orixe->xDlSym(orixe, h, nome);
}
void dlPechar(sqlite3_vfs *, void *h) {
    orixe->xDlClose(orixe, h);
}
int azar(sqlite3_vfs *, int n, char *saida) {
    return orixe->xRandomness(orixe, n, saida);
}
int durmir(sqlite3_vfs *, int micro) {
    return orixe->xSleep(orixe, micro);
}
int hora(sqlite3_vfs *, double *t) {
    return orixe->xCurrentTime(orixe, t);
}
int ultimoErro(sqlite3_vfs *, int n, char *msx) {
    return orixe->xGetLastError(orixe, n, msx);
}
int hora64(sqlite3_vfs *, sqlite3_int64 *t) {
    return orixe->xCurrentTimeInt64(orixe, t);
}
int ponerChamada(sqlite3_vfs *, const char *nome, sqlite3_syscall_ptr p) {
    return orixe->xSetSystemCall(orixe, nome, p);
}
sqlite3_syscall_ptr chamada(sqlite3_vfs *, const char *nome) {
    return orixe->xGetSystemCall(orixe, nome);
}
const char *seguinteChamada(sqlite3_vfs *, const char *nome) {
    return orixe->xNextSystemCall(orixe, nome);
}

void instalar() {
    orixe = sqlite3_vfs_find(nullptr);
    // With no default layer nothing is registered, and no file is ever counted.
    if (!orixe)
        return;
    for (int v = 1; v <= 3; ++v) {
        sqlite3_io_methods &x = metodos[v - 1];
        x = sqlite3_io_methods{
            v,          pechar,      ler,       escribir, truncar, sincronizar,     tamano,
            bloquear,   desbloquear, reservado, control,  sector,  caracteristicas, shmMapa,
            shmBloqueo, shmBarreira, shmSoltar, traer,    devolver};
    }
    // The copy keeps the previous layer's version and path limit. Optional methods are replaced
    // only where that version has them.
    capa = *orixe;
    // Header plus real file, rounded up to a multiple of 8: with a 24-byte header and a 100-byte
    // real file, (124 + 7) / 8 * 8 = 128.
    capa.szOsFile = int((sizeof(Ficheiro) + size_t(orixe->szOsFile) + 7) / 8 * 8);
    capa.zName = "lumven";
    capa.pAppData = nullptr;
    capa.pNext = nullptr;
    capa.xOpen = abrir;
    capa.xDelete = borrar;
    capa.xAccess = acceso;
    capa.xFullPathname = rutaCompleta;
    capa.xDlOpen = dlAbrir;
    capa.xDlError = dlErro;
    capa.xDlSym = dlSimbolo;
    capa.xDlClose = dlPechar;
    capa.xRandomness = azar;
    capa.xSleep = durmir;
    capa.xCurrentTime = hora;
    capa.xGetLastError = ultimoErro;
    if (capa.iVersion >= 2)
        capa.xCurrentTimeInt64 = hora64;
    if (capa.iVersion >= 3) {
        capa.xSetSystemCall = ponerChamada;
        capa.xGetSystemCall = chamada;
        capa.xNextSystemCall = seguinteChamada;
    }
    // The 1 makes this layer the default, so connections that name no layer open through it.
    sqlite3_vfs_register(&capa, 1);
}

} // namespace

void instalarContadorPaxinas() {
    static std::once_flag unha;
    std::call_once(unha, instalar);
}

PaxinasLidas::PaxinasLidas(Database &db, std::function<void(qint64)> lida, bool escritas)
    : aviso_(std::move(lida)), escritas_(escritas) {
    sqlite3 *h = db.nativo();
    sqlite3_file *p = nullptr;
    // Nothing is attached when the connection is closed, the file cannot be had, or its methods
    // are not this layer's.
    if (!h || sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &p) != SQLITE_OK || !p ||
        std::none_of(std::begin(metodos), std::end(metodos),
                     [p](const sqlite3_io_methods &x) { return p->pMethods == &x; }))
        return;
    ficheiro_ = f(p);
    // Counters chain: the previous one is kept and put back on destruction.
    anterior_ = ficheiro_->contador;
    ficheiro_->contador = this;
}

PaxinasLidas::~PaxinasLidas() {
    // Counters on one file must therefore end in reverse order of creation.
    if (ficheiro_)
        ficheiro_->contador = anterior_;
}

void PaxinasLidas::escrita() noexcept {
    // Writes advance the same running count as reads.
    if (escritas_)
        lida();
}

void PaxinasLidas::sincronizado() noexcept {
    if (!escritas_ || !sincronizada_)
        return;
    try {
        sincronizada_();
    } catch (...) {
        sincronizada_ = nullptr;
    }
}

// Called from inside the engine, so nothing may escape. Without a callback nothing is counted; a
// callback that throws is dropped for good.
void PaxinasLidas::lida() noexcept {
    if (!aviso_)
        return;
    try {
        aviso_(++lidas_);
    } catch (...) {
        aviso_ = nullptr;
    }
}

} // namespace lumven::db
