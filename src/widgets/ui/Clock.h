#pragma once
// Today's date and the time, through a seam that tests can fix.

#include <QDate>
#include <QDateTime>

namespace lumven::ui {

class Clock {
  public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static void fix(const QDateTime &t); // tests only; an invalid value lets the real clock run again
};

} // namespace lumven::ui
