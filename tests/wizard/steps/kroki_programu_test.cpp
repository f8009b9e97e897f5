// Every step the program registers is made from its control table, shows on
// the wizard window with its title and keeps its answers through a save and
// a load into a fresh frame.

#include "calc/rejestr_klas.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/kreator_lista.h"

#include <gtest/gtest.h>

using namespace davevo;

TEST(KrokiProgramu, EveryRegisteredStepBuildsShowsItsTitleAndKeepsItsAnswers)
{
    test::FakeServices uslugi;
    test::TempProgramFolder folder;
    ZarejestrujKlasyObliczen();
    ZarejestrujKroki();
    EXPECT_TRUE(CzyOknoKreatoraZarejestrowane());
    for (const QString& ramka : KlasaKroku::Zarejestrowane()) {
        SCOPED_TRACE(ramka.toStdString());
        TfrmKreator okno;
        OknoKreatoraListy = &okno;
        okno.SetMetoda(kmKreator);
        okno.Kroki().Start();
        int i = okno.Kroki().IndexOfByNazwa(ramka);
        if (i < 0)
            i = okno.Kroki().Add(KlasaKroku::Ramka(ramka), tpPodatnik, dNieznana, 0, -1);
        ASSERT_GE(i, 0);
        TwzfmKreatorKrok* krok = nullptr;
        ASSERT_NO_THROW(krok = okno.Kroki().GetFrame(i));
        ASSERT_NE(krok, nullptr);
        EXPECT_TRUE(okno.Kroki().PokazKrok(i));
        EXPECT_FALSE(krok->Nazwa().isEmpty());
        const QString stan = krok->StanKontrolek();
        krok->Save();
        std::unique_ptr<TwzfmKreatorKrok> kopia(KlasaKroku::Ramka(ramka)->Utworz(okno));
        kopia->UstawTozsamosc(krok->TypPodatnika(), krok->Deklaracja(), krok->Numer(), krok->ParentListIndex(),
                              krok->Params());
        kopia->Load();
        EXPECT_EQ(kopia->StanKontrolek(), stan);
        OknoKreatoraListy = nullptr;
    }
}
