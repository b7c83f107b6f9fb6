/*
 * now() returns the fixed time while it is valid, otherwise the system clock.
 */
#include "widgets/ui/Clock.h"

namespace lumven::ui {

namespace {
QDateTime &fixed() {
    static QDateTime t;
    return t;
}
} // namespace

QDateTime Clock::now() {
    return fixed().isValid() ? fixed() : QDateTime::currentDateTime();
}

void Clock::fix(const QDateTime &t) {
    fixed() = t;
}

} // namespace lumven::ui
