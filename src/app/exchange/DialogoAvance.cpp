#include "app/exchange/DialogoAvance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressDialog>

namespace lumven {

namespace {

constexpr int kCadaMs = 100; // how often the windows are painted and the bar moves

int &retardoMs() {
    static int ms = 250;
    return ms;
}

int &vivos() {
    static int n = 0;
    return n;
}

// A progress dialog that nobody can close: the work it shows cannot be stopped halfway.
class Dialogo : public QProgressDialog {
  public:
    Dialogo(const QString &texto, QWidget *pai)
        : QProgressDialog(texto, QString(), 0, 0, pai,
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

} // namespace

DialogoAvance::DialogoAvance(QWidget *pai, const QString &texto, bool deContado)
    : pai_(pai), texto_(texto), deContado_(deContado), modalAntes_(QApplication::activeModalWidget()),
      senEntrada_(*this) {
    ++vivos();
    reloxo_.start();
    atender();
}

DialogoAvance::~DialogoAvance() {
    // What came in since the last look is dropped too, before the windows take input again.
    if (!enPausa_)
        QApplication::processEvents();
    --vivos();
}

DialogoAvance::SenEntrada::SenEntrada(const DialogoAvance &avance) : avance_(avance) {
    qApp->installEventFilter(this);
}

bool DialogoAvance::SenEntrada::eventFilter(QObject *, QEvent *e) {
    return avance_.descartar(e);
}

bool DialogoAvance::descartar(QEvent *e) const {
    switch (e->type()) {
    case QEvent::Shortcut: // sent by the program itself for a key pressed
    case QEvent::ShortcutOverride:
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        if (!e->spontaneous())
            return false;
        break;
    default:
        return false;
    }
    // A question asked in the middle of the work is a window of its own, and takes its answer.
    QWidget *modal = QApplication::activeModalWidget();
    if (enPausa_ || (modal && modal != modalAntes_ && modal != dialogo_.get()))
        return false;
    if (e->type() == QEvent::ShortcutOverride)
        e->accept(); // the key goes to the focus widget, which drops it, and starts no shortcut
    return true;
}

int DialogoAvance::enCurso() {
    return vivos();
}

int DialogoAvance::retardo() {
    return retardoMs();
}

void DialogoAvance::setRetardo(int ms) {
    retardoMs() = ms;
}

void DialogoAvance::paso(int feito, int total) {
    pasos_ = std::max(1, total);
    base_ = feito * 100;
    sub_ = 0;
    ultimaAtencion_ = -1; // a new step is shown at once
    atender();
}

void DialogoAvance::latexo() {
    atender();
}

DialogoAvance::Pausa::Pausa(DialogoAvance &avance)
    : avance_(avance), visible_(avance.dialogo_ && avance.dialogo_->isVisible()) {
    avance_.enPausa_ = true;
    if (visible_)
        avance_.dialogo_->hide();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

DialogoAvance::Pausa::~Pausa() {
    // An error box may have put every pointer back already.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    avance_.enPausa_ = false;
    if (visible_)
        avance_.dialogo_->show();
    avance_.ultimaAtencion_ = -1;
    avance_.atender();
}

void DialogoAvance::atender() {
    if (enPausa_)
        return;
    const qint64 agora = reloxo_.elapsed();
    if (ultimaAtencion_ >= 0 && agora - ultimaAtencion_ < kCadaMs)
        return;
    ultimaAtencion_ = agora;
    if (!dialogo_ && (deContado_ || agora >= retardo())) {
        dialogo_ = std::make_unique<Dialogo>(texto_, pai_);
        dialogo_->setObjectName(QStringLiteral("dlgAvance"));
        if (pai_)
            dialogo_->setWindowTitle(pai_->windowTitle());
        dialogo_->setCancelButton(nullptr);
        dialogo_->setMinimumWidth(360);
        dialogo_->setAutoClose(false);
        dialogo_->setAutoReset(false);
        // Nothing else takes input while the work runs; the events let through below only paint.
        dialogo_->setWindowModality(Qt::ApplicationModal);
        dialogo_->show();
    }
    if (dialogo_) {
        if (pasos_ > 0) {
            if (sub_ < 95) // within a step the bar creeps on, never past its end
                ++sub_;
            dialogo_->setMaximum(pasos_ * 100);
            dialogo_->setValue(std::min(base_ + sub_, pasos_ * 100));
        }
        dialogo_->repaint();
    }
    // Paints, the dialog's and the windows' behind it, and whatever else the window system sent:
    // what a person types or clicks is dropped (descartar), and a window's close finds the work
    // under way. Held back until after the work, a close would ask to leave the program then.
    QApplication::processEvents();
}

} // namespace lumven
