#pragma once
// What a person sees while a long piece of work runs on the interface's thread: the wait cursor
// from the start, a progress dialog once the work has lasted a moment, and the windows behind it
// painted all the while. What the person types or clicks meanwhile, a window's close included,
// is dropped then, never kept for after the work.

#include "exchange/Avance.h"
#include "widgets/ui/MessageBox.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace lumven {

class DialogoAvance : public exchange::Avance {
  public:
    // Over `pai` (titled with its caption), reading `texto`. The windows are repainted at once,
    // so that a pressed button or a box just closed is not left on the screen. `deContado`: the
    // dialog shows at once, for work whose steps may each last long without telling.
    DialogoAvance(QWidget *pai, const QString &texto, bool deContado = false);
    ~DialogoAvance() override;
    DialogoAvance(const DialogoAvance &) = delete;
    DialogoAvance &operator=(const DialogoAvance &) = delete;

    void paso(int feito, int total) override;
    void latexo() override;

    // How long the work runs before the dialog shows, in milliseconds (250, so that it is up within
    // half a second of the click; a test sets 0).
    static int retardo();
    static void setRetardo(int ms);

    // How many are alive: the work they show runs while the windows take paints and closes.
    static int enCurso();

    // While it lives, a question may be asked in the middle of the work: the dialog is hidden
    // and the normal pointer shown; both come back after.
    class Pausa {
      public:
        explicit Pausa(DialogoAvance &avance);
        ~Pausa();
        Pausa(const Pausa &) = delete;
        Pausa &operator=(const Pausa &) = delete;

      private:
        DialogoAvance &avance_;
        bool visible_;
    };

  private:
    void atender(); // shows the dialog when due, moves it and lets the windows paint
    bool descartar(QEvent *e) const;

    // Drops what a person types or clicks while the work runs.
    class SenEntrada : public QObject {
      public:
        explicit SenEntrada(const DialogoAvance &avance);

      protected:
        bool eventFilter(QObject *o, QEvent *e) override;

      private:
        const DialogoAvance &avance_;
    };

    ui::CursorEspera espera_;
    QWidget *pai_;
    QString texto_;
    std::unique_ptr<QProgressDialog> dialogo_;
    QElapsedTimer reloxo_;
    qint64 ultimaAtencion_ = -1;
    int pasos_ = 0; // 0 while no step is known: the bar only shows that work goes on
    int base_ = 0;
    int sub_ = 0;
    bool enPausa_ = false;
    bool deContado_;
    QPointer<QWidget> modalAntes_; // the modal window the work was started from, if any
    SenEntrada senEntrada_;
};

} // namespace lumven
