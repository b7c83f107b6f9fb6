#pragma once
// A fresh data folder for a test: made by the install code in a temporary folder (once per
// test program, then copied), opened into gral.gBD, its settings loaded into gral,
// gral.reiniciar() called, LUMVEN_HOME pointing at it, message boxes scripted.
// Everything is undone when the fixture goes.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace lumven::test {

class FreshDatabase {
  public:
    // The accounts of every fresh database.
    static constexpr const char *kAdmin = "ORIENTA";
    static constexpr const char *kAdminPassword = "CLAVE1";
    static constexpr const char *kGuest = "INVITA";
    static constexpr const char *kQuestionnairePassword = "CUEST1";

    FreshDatabase();
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase &) = delete;
    FreshDatabase &operator=(const FreshDatabase &) = delete;

    QString dataDir() const; // the data folder ($LUMVEN_HOME while the fixture lives)
    QString dbPath() const;  // <data>/LUMVEN.MDB

  private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    bool hadHome_ = false;
};

// GoogleTest base: a FreshDatabase around every test.
class DbTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<FreshDatabase> fresh;
};

} // namespace lumven::test
