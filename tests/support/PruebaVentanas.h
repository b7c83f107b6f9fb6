#pragma once
// GoogleTest base of every window test: a fresh data folder around the test (DbTest); at the
// end every loaded window is unloaded and destroyed, whichever folder's code loaded it, and a
// test that left scripted answers unused fails (the question it scripted never came).
// A question that comes with no answer scripted fails the test where it is asked (main.cpp).

#include "support/FreshDatabase.h"
#include "widgets/ui/MessageBox.h"

#include <vector>

namespace lumven::test {

class PruebaVentanas : public DbTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Every loaded window unloaded and destroyed, and the reads the session kept forgotten.
    static void descargarVentanas();
    // The boxes shown since the record was last cleared.
    static const std::vector<ui::CajaMostrada> &cajas() { return ui::MessageBox::mostradas(); }
};

} // namespace lumven::test
