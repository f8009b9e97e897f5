// The opening step of the guided method: the first steps of every guided path
// put after it once, the income step going on with its own, and all three
// taken away again; a road without its income step yet.

#include "data/parametry_podatkowe.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"
#include "wizard/krok_kreatora.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

const QString Zrodla = QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow");

// The income-source step as far as the opening step sees it: it counts the
// times it was asked to go on with its own steps.
int& wywolaniaRekursywne()
{
    static int n = 0;
    return n;
}

class KrokZrodel final : public TwzfmKreatorKrok {
public:
    explicit KrokZrodel(const KontekstKroku& k) : TwzfmKreatorKrok(k) {}
    QString GetNazwa() override { return QStringLiteral("Źródła przychodów"); }
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        if (czyRekursywnie)
            ++wywolaniaRekursywne();
        return 0;
    }
};

class KrokStartuTest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        wywolaniaRekursywne() = 0;
    }
    void TearDown() override
    {
        OknoKrokowTest::TearDown();
        KlasaKroku::Wyrejestruj(Zrodla);
        ZarejestrujKroki();
    }
    void zrodlaZastepcze()
    {
        KlasaKroku::Zarejestruj(QStringLiteral("TfmKreatorKrok_ZrodlaPrzychodow"), Zrodla,
                                [](const KontekstKroku& k) -> TwzfmKreatorKrok* { return new KrokZrodel(k); });
    }
    QStringList kroki() const
    {
        QStringList nazwy;
        for (int i = 0; i < okno->Kroki().Count(); ++i) {
            TwzfmKreatorKrok* k = okno->Kroki().GetFrame(i);
            nazwy << k->Name() + QLatin1Char('/') + QString::number(k->TypPodatnika());
        }
        return nazwy;
    }
};

} // namespace

TEST_F(KrokStartuTest, NextPutsTheThreeFirstStepsOnceAndTheRebuildTakesThemAway)
{
    zrodlaZastepcze();
    ASSERT_TRUE(CzyMetodaDostepna(kmKreator));
    okno->SetMetoda(kmKreator);
    okno->show();
    okno->Kroki().Start();
    TwzfmKreatorKrok* start = okno->Kroki().CurrentFrame();
    ASSERT_EQ(start->Name(), QStringLiteral("fmKreatorKrok_Kreator"));
    EXPECT_EQ(start->Nazwa(), QStringLiteral("Start"));
    EXPECT_TRUE(start->K<TSCLabel>(QStringLiteral("kre_Koniec_lab_info1"))->text().endsWith(PodstawaPrawna.toString()));

    const QStringList trzy = {QStringLiteral("fmKreatorKrok_Kreator/0"),
                              QStringLiteral("fmKreatorKrok_SposobOpodatkowania/0"),
                              QStringLiteral("fmKreatorKrok_WyborPodatnika/0"), Zrodla + QStringLiteral("/1")};
    ASSERT_TRUE(okno->Kroki().Next());
    EXPECT_EQ(kroki(), trzy);
    EXPECT_EQ(okno->Kroki().GetActiveFrameName(), QStringLiteral("fmKreatorKrok_SposobOpodatkowania"));

    // Back and on again: the steps are there already, none is doubled.
    okno->Kroki().Prev();
    ASSERT_TRUE(okno->Kroki().Next());
    EXPECT_EQ(kroki(), trzy);

    // Asked to go all the way, the income step goes on with its own steps.
    EXPECT_EQ(start->NastepnyKrok(true), 0);
    EXPECT_EQ(wywolaniaRekursywne(), 1);

    start->DeleteKrokiPodrzedne();
    EXPECT_EQ(kroki(), QStringList{QStringLiteral("fmKreatorKrok_Kreator/0")});
}

TEST_F(KrokStartuTest, WithoutTheIncomeStepTheRoadStopsAtTheTaxpayerAndIsNotOffered)
{
    KlasaKroku::Wyrejestruj(Zrodla);
    EXPECT_FALSE(CzyMetodaDostepna(kmKreator));
    okno->SetMetoda(kmKreator);
    okno->Kroki().Start();
    EXPECT_EQ(okno->Kroki().CurrentFrame()->NastepnyKrok(true), 2);
    EXPECT_EQ(kroki(), (QStringList{QStringLiteral("fmKreatorKrok_Kreator/0"),
                                    QStringLiteral("fmKreatorKrok_SposobOpodatkowania/0"),
                                    QStringLiteral("fmKreatorKrok_WyborPodatnika/0")}));
}
