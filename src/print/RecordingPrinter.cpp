/*
 * Records every device call of the shared printer logic as an Operacion stamped with its job
 * number, device page and orientation, so that tests can check what a report printed without a
 * real printer. A failure can be scripted to throw on a chosen drawing or on the close. Queries
 * filter the record by kind, text, page and job, and match positions to within 1e-9 mm.
 */
#include "print/RecordingPrinter.h"

#include <QtMath>
#include <algorithm>

namespace lumven::print {

namespace {

// Positions come from mm arithmetic in doubles; comparing within 1e-9 absorbs rounding.
bool cerca(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

} // namespace

// Each operation is stamped with the current job, device page and page orientation, as
// abrirDispositivo and paginaDispositivo last set them.
Operacion RecordingPrinter::nueva(Operacion::Tipo t) const {
    Operacion op;
    op.tipo = t;
    op.trabajo = trabajo_;
    op.pagina = paginaDispositivo_;
    op.orientacion = orientacionPagina_;
    return op;
}

void RecordingPrinter::quizaFallar() {
    // With no scripted failure, every operation goes ahead.
    if (!fallarTras_)
        return;
    // Example: fallarDespuesDe(2, e) lets two operations pass and throws e on the third; the
    // script is then cleared, so later operations succeed.
    if (*fallarTras_ > 0) {
        --*fallarTras_;
        return;
    }
    fallarTras_.reset();
    // The error is copied out because fallo_ is cleared before the throw.
    const PrintError e = *fallo_;
    fallo_.reset();
    throw e;
}

void RecordingPrinter::abrirDispositivo(Orientacion primeraPagina) {
    // Opening moves to the next job number and to page 1 without recording an operation.
    ++trabajo_;
    paginaDispositivo_ = 1;
    orientacionPagina_ = primeraPagina;
}

// Page changes make no failure check, so a scripted failure only hits drawings and the close.
void RecordingPrinter::paginaDispositivo(Orientacion o) {
    ++paginaDispositivo_;
    orientacionPagina_ = o;
    ops_.push_back(nueva(Operacion::NuevaPagina));
}

void RecordingPrinter::dibujarTexto(double x, double y, const QString &texto, const QFont &) {
    quizaFallar();
    Operacion op = nueva(Operacion::Texto);
    op.x = x;
    op.y = y;
    op.texto = texto;
    // The font fields are read from the settings, not from the QFont passed in, so they hold the
    // name asked for before any substitution.
    op.fuente = fontName();
    op.puntos = fontSize();
    op.negrita = bold();
    op.cursiva = italic();
    op.subrayado = underline();
    ops_.push_back(op);
}

void RecordingPrinter::trazo(Operacion::Tipo tipo, double x1, double y1, double x2, double y2) {
    quizaFallar();
    Operacion op = nueva(tipo);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    ops_.push_back(op);
}

void RecordingPrinter::dibujarLinea(double x1, double y1, double x2, double y2) {
    trazo(Operacion::Linea, x1, y1, x2, y2);
}

void RecordingPrinter::dibujarCaja(double x1, double y1, double x2, double y2) {
    trazo(Operacion::Caja, x1, y1, x2, y2);
}

void RecordingPrinter::dibujarImagen(const QImage &imagen, const QRectF &mm) {
    quizaFallar();
    Operacion op = nueva(Operacion::Imagen);
    op.x = mm.left();
    op.y = mm.top();
    op.x2 = mm.right();
    op.y2 = mm.bottom();
    op.imagenPx = imagen.size();
    // The image itself is kept along with its pixel size.
    op.imagen = imagen;
    ops_.push_back(op);
}

void RecordingPrinter::cerrarDispositivo() {
    quizaFallar(); // the end of the job counts as one more operation that can fail
    ops_.push_back(nueva(Operacion::FinDocumento));
}

void RecordingPrinter::cancelarDispositivo() {
    // There is no failure check here, so the cancellation that follows a failed close is always
    // recorded.
    ops_.push_back(nueva(Operacion::Cancelacion));
}

std::vector<Operacion> RecordingPrinter::de(Operacion::Tipo tipo) const {
    std::vector<Operacion> r;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(r),
                 [&](const Operacion &o) { return o.tipo == tipo; });
    return r;
}

std::vector<Operacion> RecordingPrinter::textos() const {
    return de(Operacion::Texto);
}

std::vector<Operacion> RecordingPrinter::textosEnPagina(int pagina, int trabajo) const {
    // A trabajo of 0 or below means the current job, the one opened last.
    const int t = trabajo > 0 ? trabajo : trabajo_;
    std::vector<Operacion> r;
    for (const Operacion &o : ops_)
        if (o.tipo == Operacion::Texto && o.trabajo == t && o.pagina == pagina)
            r.push_back(o);
    return r;
}

// Returns the first text equal to texto in any job.
std::optional<Operacion> RecordingPrinter::buscar(const QString &texto) const {
    for (const Operacion &o : ops_)
        if (o.tipo == Operacion::Texto && o.texto == texto)
            return o;
    return std::nullopt;
}

std::vector<Operacion> RecordingPrinter::buscarTodos(const QString &texto) const {
    std::vector<Operacion> r;
    for (const Operacion &o : ops_)
        if (o.tipo == Operacion::Texto && o.texto == texto)
            r.push_back(o);
    return r;
}

// Only the current job is searched, on the given device page.
std::optional<Operacion> RecordingPrinter::en(int pagina, double x, double y) const {
    for (const Operacion &o : ops_)
        if (o.tipo == Operacion::Texto && o.trabajo == trabajo_ && o.pagina == pagina && cerca(o.x, x) &&
            cerca(o.y, y))
            return o;
    return std::nullopt;
}

// The highest page stamped on any operation of the current job; 0 while that job has recorded
// nothing.
int RecordingPrinter::paginas() const {
    int n = 0;
    for (const Operacion &o : ops_)
        if (o.trabajo == trabajo_)
            n = std::max(n, o.pagina);
    return n;
}

// Counts the closes recorded across every job since the last reiniciar.
int RecordingPrinter::trabajosTerminados() const {
    return static_cast<int>(de(Operacion::FinDocumento).size());
}

int RecordingPrinter::trabajosCancelados() const {
    return static_cast<int>(de(Operacion::Cancelacion).size());
}

void RecordingPrinter::reiniciar() {
    // killDoc comes first so an open job is cancelled and the base state reset; that cancellation
    // is then cleared with the rest of the record.
    killDoc();
    ops_.clear();
    trabajo_ = 0;
    paginaDispositivo_ = 1;
    fallarTras_.reset();
    fallo_.reset();
}

void RecordingPrinter::fallarDespuesDe(int n, PrintError error) {
    fallarTras_ = n;
    fallo_ = std::move(error);
}

} // namespace lumven::print
