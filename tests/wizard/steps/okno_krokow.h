#pragma once

// The fixture of the steps' tests: the program's steps and calculation
// classes registered, a wizard window of a new set in a temporary program
// folder with its services scripted; the steps' first-time keys are dropped
// after each test, so every test starts with new steps.

#include "calc/rejestr_klas.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/krok_kreatora.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace davevo::test {

// A saved set printed by `davevo-tool wizard --data`: its exit code, output
// and errors, and the steps the set names that are not built yet (while
// there are any the tool refuses the set).
struct WydrukZestawu {
    int kod = 0;
    QString wyjscie;
    QString bledy;
    QStringList niezbudowane;
};

inline WydrukZestawu WydrukujZestaw(const QString& plik)
{
    WydrukZestawu w;
    QFile f(plik);
    if (f.open(QIODevice::ReadOnly))
        w.niezbudowane = KrokiNiezbudowane(QString::fromUtf8(f.readAll()));
    QTextStream out(&w.wyjscie), err(&w.bledy);
    w.kod = KomendaKreatora({QStringLiteral("--data"), plik}, out, err);
    // Every step of the road is built: a saved set names none the program lacks.
    EXPECT_EQ(w.niezbudowane, QStringList()) << plik.toStdString();
    return w;
}

class OknoKrokowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        okno = std::make_unique<TfrmKreator>();
        OknoKreatoraListy = okno.get();
        okno->resize(1100, 800);
    }
    void TearDown() override
    {
        OknoKreatoraListy = nullptr;
        okno.reset();
        glowna::KrokiZainicjowanePierwszyRaz().clear();
    }

    FakeServices uslugi;
    TempProgramFolder folder;
    std::unique_ptr<TfrmKreator> okno;
};

} // namespace davevo::test
