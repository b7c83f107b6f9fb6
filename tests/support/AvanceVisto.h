#pragma once
// What a person saw of a long piece of work: every progress dialog shown, with its text, whether
// the wait cursor was up and how many boxes had been shown by then. While it lives the dialog
// shows as soon as the work starts.

#include "app/exchange/DialogoAvance.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <vector>

namespace lumven::test {

class AvanceVisto : public QObject {
  public:
    struct Visto {
        QString texto;
        QString titulo;
        bool espera;
        size_t cajasAntes;
        bool modal;
    };
    AvanceVisto() : retardo_(DialogoAvance::retardo()) {
        DialogoAvance::setRetardo(0);
        qApp->installEventFilter(this);
    }
    ~AvanceVisto() override {
        qApp->removeEventFilter(this);
        DialogoAvance::setRetardo(retardo_);
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("dlgAvance"))
            if (auto *d = qobject_cast<QProgressDialog *>(o))
                vistos.push_back(Visto{d->labelText(), d->windowTitle(), ui::cursorEnEspera(),
                                       ui::MessageBox::mostradas().size(), d->isModal()});
        return false;
    }
    std::vector<Visto> vistos;

  private:
    int retardo_;
};

} // namespace lumven::test
