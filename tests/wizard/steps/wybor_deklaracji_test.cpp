// The form-choice step on the wizard window of the active-forms method: the
// boxes as a user clicks them and as the code sets them, and the set's
// report list that follows them.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"
#include "wizard/krok_kreatora.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

class WyborDeklaracjiTest : public test::OknoKrokowTest {
protected:
    // The step shown, on a new set with or without the spouse.
    TwzfmKreatorKrok* pokaz(bool malzonek = false)
    {
        okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), malzonek);
        okno->SetMetoda(kmAktywna);
        okno->show();
        okno->Kroki().Start();
        const int i = okno->Kroki().IndexOfByNazwa(QStringLiteral("fmKreatorKrok_WyborDeklaracji"));
        EXPECT_TRUE(okno->Kroki().PokazKrok(i));
        krok = okno->Kroki().GetFrame(i);
        return krok;
    }
    TSCCheckbox* box(const char* nazwa) { return krok->K<TSCCheckbox>(QLatin1String(nazwa)); }
    TSCIntSpinEdit* licznik(const char* nazwa) { return krok->K<TSCIntSpinEdit>(QLatin1String(nazwa)); }
    // A click as the user makes it.
    void klik(const char* nazwa)
    {
        TSCCheckbox* b = box(nazwa);
        const QPointF p(8, b->height() / 2);
        QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, b->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, b->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(b, &wcisniecie);
        QApplication::sendEvent(b, &puszczenie);
    }
    // The report list: each main form (":M" the spouse's) and its attachments
    // with their numbers.
    QString lista() const
    {
        QStringList s;
        TDeklaracjeLista& l = okno->Deklaracje();
        for (int i = 0; i < l.Count(); ++i) {
            TVXTReport* r = l.GetReport(i);
            QString t = NazwaDeklaracji(r->Tag) + (r->TypeTag == tpMalzonek ? QStringLiteral(":M") : QString());
            for (int j = 0; j < r->AnnexList().Count(); ++j) {
                const TVXTReport* z = r->AnnexList().Items(j);
                t += QLatin1Char(' ') + NazwaDeklaracji(z->Tag) + (z->TypeTag == tpMalzonek ? QStringLiteral(":M") : QString())
                     + QLatin1Char('#') + QString::number(z->ReportNumber);
            }
            s << t;
        }
        return s.join(QStringLiteral(" | "));
    }
    bool zakladkaDeklaracji() const { return okno->CzyZakladkaDeklaracjiWidoczna(); }

    TwzfmKreatorKrok* krok = nullptr;
};

} // namespace

TEST_F(WyborDeklaracjiTest, ClicksSwapPit37ForPit36AndBackKeepingTheTicksThatStay)
{
    pokaz();
    EXPECT_EQ(krok->Nazwa(), QStringLiteral("Wybór deklaracji"));
    EXPECT_TRUE(krok->IsCorrect());
    EXPECT_FALSE(zakladkaDeklaracji());
    EXPECT_FALSE(krok->K<TSCPanel>(QStringLiteral("pnlZalacznikiPit37Podatnik"))->isVisible());

    klik("cbPit37Podatnik");
    EXPECT_TRUE(krok->K<TSCPanel>(QStringLiteral("pnlZalacznikiPit37Podatnik"))->isVisible());
    EXPECT_FALSE(box("cbZalPit37PodatnikPit2K")->isEnabled());
    klik("cbZalPit37PodatnikPitD");
    EXPECT_TRUE(box("cbZalPit37PodatnikPit2K")->isEnabled());
    klik("cbZalPit37PodatnikPit2K");
    licznik("edZalPit37PodatnikPitO")->stepUp();
    klik("cbZalPit37PodatnikPitO");
    EXPECT_EQ(lista(), QStringLiteral("PIT-37 PIT/D#0 PIT-2K#0 PIT/O#0 PIT/O#1"));
    EXPECT_TRUE(zakladkaDeklaracji());

    // Clearing PIT/D takes PIT/2K with it.
    klik("cbZalPit37PodatnikPitD");
    EXPECT_FALSE(box("cbZalPit37PodatnikPit2K")->isChecked());
    EXPECT_FALSE(box("cbZalPit37PodatnikPit2K")->isEnabled());
    EXPECT_EQ(lista(), QStringLiteral("PIT-37 PIT/O#0 PIT/O#1"));

    // PIT-36 pushes PIT-37 out with its attachments and boxes.
    box("cbZalPit36PodatnikPitWOT")->setChecked(true);
    klik("cbPit36Podatnik");
    EXPECT_FALSE(box("cbPit37Podatnik")->isChecked());
    EXPECT_FALSE(box("cbZalPit37PodatnikPitO")->isChecked());
    EXPECT_EQ(lista(), QStringLiteral("PIT-36 PIT/WOT#0"));

    // PIT-37 again: the PIT-36 boxes of business income keep their ticks.
    klik("cbPit37Podatnik");
    EXPECT_FALSE(box("cbPit36Podatnik")->isChecked());
    EXPECT_TRUE(box("cbZalPit36PodatnikPitWOT")->isChecked());
    EXPECT_EQ(lista(), QStringLiteral("PIT-37"));

    // The last form cleared: nothing left, the declarations tab hidden.
    klik("cbPit37Podatnik");
    EXPECT_EQ(lista(), QString());
    EXPECT_FALSE(zakladkaDeklaracji());
}

TEST_F(WyborDeklaracjiTest, TheEstateBoxSwapsTheVariantAndLeavesOutWhatItCannotCarry)
{
    pokaz(true);
    for (const char* n : {"cbPit36Podatnik", "cbZalPit36PodatnikPitD", "cbZalPit36PodatnikPit2K",
                          "cbZalPit36PodatnikPitO", "cbZalPit36MalzonekPitM"})
        klik(n);
    const QString pelny = QStringLiteral("PIT-36 PIT/D#0 PIT-2K#0 PIT/O#0 PIT/M:M#0");
    EXPECT_EQ(lista(), pelny);

    klik("cbPit36PodatnikTruposz");
    EXPECT_EQ(lista(), QStringLiteral("PIT-36S PIT/O#0"));
    EXPECT_TRUE(box("cbZalPit36PodatnikPitD")->isChecked());
    EXPECT_FALSE(box("cbZalPit36PodatnikPitD")->isEnabled());
    EXPECT_TRUE(box("cbZalPit36PodatnikPitD")->font().strikeOut());
    EXPECT_FALSE(krok->K<TSCPanel>(QStringLiteral("pnlZalacznikiPit36Malzonek"))->isVisible());

    // The estate box cleared brings back PIT/D, PIT/2K and the spouse's PIT/M.
    klik("cbPit36PodatnikTruposz");
    EXPECT_EQ(lista(), pelny);
    EXPECT_TRUE(box("cbZalPit36PodatnikPitD")->font().bold());
    EXPECT_TRUE(box("cbZalPit36PodatnikPit2K")->isEnabled());

    // PIT-37 beside the estate PIT-36S.
    klik("cbPit36PodatnikTruposz");
    klik("cbPit37Podatnik");
    EXPECT_EQ(lista(), QStringLiteral("PIT-36S PIT/O#0 | PIT-37"));
    EXPECT_TRUE(box("cbPit36PodatnikTruposz")->isChecked());
    EXPECT_FALSE(box("cbPit36Podatnik")->isChecked());
    EXPECT_FALSE(box("cbZalPit36PodatnikPitO")->isChecked());

    // An estate box ticked alone ticks its form and adds the estate variant.
    klik("cbPit28MalzonekTruposz");
    EXPECT_TRUE(box("cbPit28Malzonek")->isChecked());
    EXPECT_TRUE(lista().endsWith(QStringLiteral("PIT-28S:M")));
}

TEST_F(WyborDeklaracjiTest, CountsAddAndTakeCopiesAndATypedValueComesBack)
{
    pokaz();
    klik("cbPit38Podatnik");
    licznik("edZalPit38PodatnikPitZG")->stepUp();
    licznik("edZalPit38PodatnikPitZG")->stepUp();
    klik("cbZalPit38PodatnikPitZG");
    EXPECT_EQ(lista(), QStringLiteral("PIT-38 PIT/ZG#0 PIT/ZG#1 PIT/ZG#2"));
    klik("cbZalPit38PodatnikPitZG");
    EXPECT_EQ(lista(), QStringLiteral("PIT-38"));
    licznik("edZalPit38PodatnikPitZG")->setValue(1);
    klik("cbZalPit38PodatnikPitZG");
    EXPECT_EQ(lista(), QStringLiteral("PIT-38 PIT/ZG#0"));

    // Three copies of PIT/O, a value typed into the second, then two copies.
    klik("cbPit37Podatnik");
    klik("cbZalPit37PodatnikPitO");
    licznik("edZalPit37PodatnikPitO")->stepUp();
    licznik("edZalPit37PodatnikPitO")->stepUp();
    TDeklaracjeLista& l = okno->Deklaracje();
    const int p37 = l.IndexOf(dPIT37, tpPodatnik);
    ASSERT_EQ(l.GetAnnexesCount(p37, dPITO, tpPodatnik), 3);
    TVXTReport* kopia = l.GetReport(p37)->AnnexList().Items(l.IndexOfAnnex(p37, dPITO, tpPodatnik, 1));
    TVXTCustomCell* pesel = kopia->GetCell(QStringLiteral("kom_pitO_pesel_dziecko1"));
    ASSERT_NE(pesel, nullptr);
    pesel->SetAsString(QStringLiteral("44051401458"));
    kopia->SaveData();
    licznik("edZalPit37PodatnikPitO")->stepDown();
    ASSERT_EQ(l.GetAnnexesCount(p37, dPITO, tpPodatnik), 2);
    kopia = l.GetReport(p37)->AnnexList().Items(l.IndexOfAnnex(p37, dPITO, tpPodatnik, 1));
    EXPECT_EQ(kopia->GetCell(QStringLiteral("kom_pitO_pesel_dziecko1"))->RealAsString(), QStringLiteral("44051401458"));

    // A count changed with the box clear takes every copy away.
    klik("cbZalPit37PodatnikPitO");
    klik("cbZalPit37PodatnikPitO");
    box("cbZalPit37PodatnikPitO")->setChecked(false);
    licznik("edZalPit37PodatnikPitO")->stepUp();
    EXPECT_EQ(l.GetAnnexesCount(p37, dPITO, tpPodatnik), 0);
}

TEST_F(WyborDeklaracjiTest, ASavedChoiceLoadsByTheReactionsAndPit36WinsOverPit37)
{
    pokaz(true);
    TKreatorDaneNode& w = krok->Wezel();
    for (const char* n : {"cbPit36Podatnik", "cbPit37Podatnik", "cbZalPit37PodatnikPitO", "cbZalPit36PodatnikPitZG",
                          "cbPit38Malzonek", "cbPitOPPodatnik", "cbDSF1Malzonek", "cbZalDSF1MalzonekORDZU"})
        w.SetWartoscAsBoolean(QLatin1String(n), true);
    w.SetWartoscAsInteger(QStringLiteral("edZalPit36PodatnikPitZG"), 2);
    krok->Load();
    EXPECT_FALSE(box("cbPit37Podatnik")->isChecked());
    EXPECT_FALSE(box("cbZalPit37PodatnikPitO")->isChecked());
    EXPECT_EQ(lista(), QStringLiteral("PIT-36 PIT/ZG#0 PIT/ZG#1 | PIT-38:M | PIT-OP | DSF-1:M ORD-ZU:M#0"));

    // Without the spouse the spouse's panels go, its forms stay.
    okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), false);
    krok->Init();
    EXPECT_FALSE(krok->K<TSCPanel>(QStringLiteral("pnlPit38Malzonek"))->isVisible());
    EXPECT_TRUE(box("cbPit38Malzonek")->isChecked());
    EXPECT_TRUE(lista().contains(QStringLiteral("PIT-38:M")));
}
