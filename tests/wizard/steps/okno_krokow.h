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

#include <gtest/gtest.h>

#include <memory>

namespace davevo::test {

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
