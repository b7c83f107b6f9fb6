#pragma once
// What a person saw of a long piece of work: every progress dialog shown, with its text, whether
// the wait cursor was up and how many boxes had been shown by then, and by the time it went.
// While it lives the dialog shows as soon as the work starts.

#include "app/exchange/DialogoAvance.h"
#include "widgets/ui/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QSet>
#include <optional>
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
        std::optional<size_t> cajasAoIrse; // when it was hidden or destroyed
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
        if (o->objectName() != QLatin1String("dlgAvance"))
            return false;
        auto *d = qobject_cast<QProgressDialog *>(o);
        if (d && e->type() == QEvent::Show) {
            vistos.push_back(Visto{d->labelText(), d->windowTitle(), ui::cursorEnEspera(),
                                   ui::MessageBox::mostradas().size(), d->isModal(), std::nullopt});
            if (!seguidos_.contains(d)) {
                seguidos_.insert(d);
                connect(d, &QObject::destroyed, this, [this] { irse(); });
            }
        } else if (d && e->type() == QEvent::Hide) {
            irse();
        }
        return false;
    }
    // No box was shown while any dialog was on the screen.
    bool ningunhaCaixaSobreOAvance() const {
        for (const Visto &v : vistos)
            if (!v.cajasAoIrse || *v.cajasAoIrse != v.cajasAntes)
                return false;
        return true;
    }
    std::vector<Visto> vistos;

  private:
    void irse() {
        if (!vistos.empty() && !vistos.back().cajasAoIrse)
            vistos.back().cajasAoIrse = ui::MessageBox::mostradas().size();
    }
    int retardo_;
    QSet<QObject *> seguidos_;
};

} // namespace lumven::test
