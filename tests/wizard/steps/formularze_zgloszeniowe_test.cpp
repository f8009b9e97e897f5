// Further forms on the guided road: the income under article 45(3c), the
// forms chosen and their note, and the attachment details as they land in
// the returns.

#include "forms/vevavu_button.h"
#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/steps/karty_kroku.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// The prefixes name the controls of the article 45(3c) step (I), the forms step (F) and the
// attachment-details step (IZ).
#define I "kre_InformacjaDochodyArt45Ust3c_"
#define F "kre_FormularzeZgloszeniowe_"
#define IZ "kre_InformacjeOZalacznikach_"

class FormularzeTest : public test::DrogaKrokowTest {
protected:
    // The forms step with its boxes ticked and the details step behind it.
    TwzfmKreatorKrok* formularze(std::initializer_list<const char*> pola)
    {
        TwzfmKreatorKrok* f = wstaw(kRamkaFormularzeZgloszeniowe);
        for (const char* n : pola)
            f->K<TSCCheckbox>(QLatin1String(n))->SetChecked(true);
        f->NastepnyKrok(false);
        if (TwzfmKreatorKrok* z = krok("fmKreatorKrok_InformacjeOZalacznikach"))
            z->Init();
        return f;
    }
    TwzfmKreatorKrok* szczegoly() { return krok("fmKreatorKrok_InformacjeOZalacznikach"); }
    bool widoczny(TwzfmKreatorKrok* k, const char* n) { return !k->K<QWidget>(QLatin1String(n))->isHidden(); }
};

} // namespace

TEST_F(FormularzeTest, FormsOfferedByTheReturnsAndTheNoteNamesThoseFilledElsewhere)
{
    // Each case lists the return, which of the four form panels should show, and the note's text,
    // or nullptr when the note panel must be hidden.
    struct Przypadek {
        std::vector<TDeklaracja> zeznania;
        bool pitSE, cfr1, sser, pitD;
        const char* uwaga;
    } przypadki[] = {
        {{dPIT37}, false, true, false, true, "Formularze CFR-1 należy wypełnić poza Kreatorem korzystając z Aktywnych deklaracji."},
        {{dPIT36}, true, true, true, true,
         "Formularze PIT/SE, CFR-1, SSE-R należy wypełnić poza Kreatorem korzystając z Aktywnych deklaracji."},
        {{dPIT28}, false, false, false, true, nullptr},
        {{dPIT38}, false, false, false, false, nullptr},
    };
    // Worked cases: PIT-37 shows CFR-1 and PIT-D, and the note names CFR-1 alone. PIT-36 shows all
    // four, and the note names three, leaving out PIT-D. PIT-28 shows only PIT-D and has no note.
    // PIT-38 shows none.
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(NazwaDeklaracji(c.zeznania[0]).toStdString());
        // Each case is reset so that only its own return exists.
        TearDown();
        SetUp();
        for (TDeklaracja z : c.zeznania)
            zeznanie(z);
        TwzfmKreatorKrok* f = formularze({});
        EXPECT_EQ(widoczny(f, F "pan_pit36_36L_pitSE"), c.pitSE);
        EXPECT_EQ(widoczny(f, F "pan_pit36_37_zal_certyfikat"), c.cfr1);
        EXPECT_EQ(widoczny(f, F "pan_pit36_zal_SSER"), c.sser);
        EXPECT_EQ(widoczny(f, F "pan_pit36_37_28_informacja_pitD"), c.pitD);
        EXPECT_EQ(widoczny(f, F "pan_pit36_36L_37_28_pozostale_uwaga"), c.uwaga != nullptr);
        if (c.uwaga) {
            EXPECT_EQ(f->K<TSCLabel>(QStringLiteral(F "lab_wykrzyknik1"))->text(), QString::fromUtf8(c.uwaga));
        }
        // No box ticked: no details step.
        EXPECT_EQ(szczegoly(), nullptr);
    }
}

TEST_F(FormularzeTest, HousingDeductionsOnlyWithoutAPitDAttachmentAndTheSpouseText)
{
    // The same steps run twice: without a PIT-D attachment and with one added to the taxpayer's
    // PIT-36.
    for (bool zPitD : {false, true}) {
        SCOPED_TRACE(zPitD);
        TearDown();
        SetUp();
        zeznanie(dPIT36);
        if (zPitD) {
            // AddAnnex must return an index of 0 or more, or the case stops.
            ASSERT_GE(okno->Deklaracje().AddAnnex(okno->Deklaracje().IndexOf(dPIT36, tpPodatnik), dPITD, tpPodatnik,
                                                  okno->EkranObliczen(), 0),
                      0);
        }
        formularze({F "kom_pit36_37_28_informacja_pitD"});
        TwzfmKreatorKrok* z = szczegoly();
        ASSERT_NE(z, nullptr);
        EXPECT_TRUE(widoczny(z, IZ "pan_pit36_37_PITD_info"));
        EXPECT_EQ(z->K<TSCLabel>(QStringLiteral(IZ "pan_pit36_37_PITD_info_lab"))->text(),
                  QStringLiteral("Podaj informacje dotyczące załącznika PIT-D dla PIT-36"));
        // The "despite no PIT-D" panel shows only when the return has no PIT-D attachment.
        EXPECT_EQ(widoczny(z, IZ "pan_pit36_37_pomimo_braku_pitd"), !zPitD);
        z->K<TSCCheckbox>(QStringLiteral(IZ "ster_pit36_37_PITD_pomimo_podaj_odliczenia"))->click();
        kwota(z, QStringLiteral(IZ "kom_pit36_37_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd"), 500);
        kwota(z, QStringLiteral(IZ "kom_pit36_37_odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd"), 70);
        // The spouse attached it: her text is asked and written.
        z->K<TSCRadioButton>(QStringLiteral(IZ "kom_pit36_37_PITD_info_malzonek"))->click();
        z->K<TSCRadioButton>(QStringLiteral(IZ "kom_pit36_37_PITD_info_do_PIT37"))->click();
        EXPECT_TRUE(widoczny(z, IZ "pan_pit36_37_nip_naz_do_pitd"));
        z->K<TSCMaskEdit>(QStringLiteral(IZ "kom_pit36_37_nip_naz_do_pitd"))->SetText(QStringLiteral("Anna Nowak"));
        z->Przepisz();
        TVXTReport* r = raport(dPIT36);
        // The amounts 500 and 70 reach the helper cells only without an attachment. With the
        // attachment both cells read 0.
        EXPECT_EQ(f(r, "kom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_POMOC"), zPitD ? 0 : 500);
        EXPECT_EQ(f(r, "kom_pit36_odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd_POMOC"), zPitD ? 0 : 70);
        EXPECT_TRUE(r->GetCell(QStringLiteral("kom_pit36_pitd_malz"))->AsBoolean());
        EXPECT_TRUE(r->GetCell(QStringLiteral("kom_pit36_pitd_pit37"))->AsBoolean());
        EXPECT_FALSE(r->GetCell(QStringLiteral("kom_pit36_pitd_pit28"))->AsBoolean());
        EXPECT_EQ(s(r, "kom_pit36_nip_nazwiski_pitd"), QStringLiteral("Anna Nowak"));
        // "Wyczyść" takes both answers back and the text with them.
        z->K<TVevavuButton>(QStringLiteral(IZ "btn_wyczysc_pit36_37"))->Click();
        EXPECT_FALSE(z->K<TSCRadioButton>(QStringLiteral(IZ "kom_pit36_37_PITD_info_malzonek"))->Checked());
        EXPECT_FALSE(z->K<TSCRadioButton>(QStringLiteral(IZ "kom_pit36_37_PITD_info_do_PIT37"))->Checked());
        EXPECT_FALSE(widoczny(z, IZ "pan_pit36_37_nip_naz_do_pitd"));
        z->Przepisz();
        // After the clear, writing again empties the text cell in the same report.
        EXPECT_EQ(s(r, "kom_pit36_nip_nazwiski_pitd"), QString());
    }
}

// This is a couple with the taxpayer's PIT-36 and the spouse's PIT-36L. Only the PIT/SE and SSE-R
// boxes are ticked, so the certificate panel stays hidden.
TEST_F(FormularzeTest, PitSeCountsOfBothPersonsAndCertificates)
{
    malzonek();
    zeznanie(dPIT36);
    zeznanie(dPIT36L, tpMalzonek);
    formularze({F "kom_pit36_36L_pitSE", F "kom_pit36_zal_SSER"});
    TwzfmKreatorKrok* z = szczegoly();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(widoczny(z, IZ "pan_ile_pitSE_pod"));
    EXPECT_FALSE(widoczny(z, IZ "pan_pit36_37_zal_certyfikat"));
    liczba(z, QStringLiteral(IZ "kom_pit36_ile_pitSE_pod"), 2);
    liczba(z, QStringLiteral(IZ "kom_pit36_ile_pitSE_mal"), 3);
    liczba(z, QStringLiteral(IZ "kom_pit36L_ile_pitSE_mal"), 4);
    liczba(z, QStringLiteral(IZ "kom_pit36L_ile_pitSE_pod"), 9); // no PIT-36L of the taxpayer: not asked
    z->Przepisz();
    // The forms step is written after the details step. The SSE-R cell checked below is 1 for the
    // ticked box.
    krok(kRamkaFormularzeZgloszeniowe)->Przepisz();
    // PIT-36 receives the taxpayer's 2 plus the spouse's 3, which is 5. The spouse's PIT-36L
    // receives her own 4.
    EXPECT_EQ(raport(dPIT36)->GetCell(QStringLiteral("kom_pit36_zal_pitSE"))->AsInteger(), 5);
    EXPECT_EQ(raport(dPIT36L, tpMalzonek)->GetCell(QStringLiteral("kom_pit36L_zal_pitse"))->AsInteger(), 4);
    EXPECT_EQ(raport(dPIT36)->GetCell(QStringLiteral("kom_pit36_zal_SSER"))->AsInteger(), 1);
}

TEST_F(FormularzeTest, Article45IncomePerReturnWithTheLabelsItNeeds)
{
    malzonek();
    zeznanie(dPIT37);
    TwzfmKreatorKrok* d = wstaw("fmKreatorKrok_InformacjaDochodyArt45Ust3c");
    EXPECT_EQ(d->K<TSCLabel>(QStringLiteral(I "lab_pit37_informacja_dochod_art45_ust3c"))->text(),
              QStringLiteral("Kwota dochodów"));
    // The spouse's PIT-38 is added after the step was inserted, so Init is run again before its
    // label and panels are read.
    zeznanie(dPIT38, tpMalzonek);
    d->Init();
    EXPECT_EQ(d->K<TSCLabel>(QStringLiteral(I "lab_pit38_informacja_dochod_art45_ust3c_mal"))->text(),
              QStringLiteral("Podaj dane dla PIT-38 małżonka"));
    // Only the spouse has a PIT-38, so the taxpayer's PIT-38 panel stays hidden.
    EXPECT_FALSE(widoczny(d, I "pan_pit38_informacja_dochod_art45_ust3c_pod"));
    kwota(d, QStringLiteral(I "kom_pit38_informacja_dochod_art45_ust3c_mal"), 1234.56);
    kwota(d, QStringLiteral(I "kom_pit37_informacja_dochod_art45_ust3c"), 10);
    d->Przepisz();
    // A near comparison is used because the amount has a fractional part.
    EXPECT_NEAR(f(raport(dPIT38, tpMalzonek), "kom_pit38_informacja_dochod_art45_ust3c"), 1234.56, 1e-9);
    EXPECT_EQ(f(raport(dPIT37), "kom_pit37_informacja_dochod_art45_ust3c"), 10);
}
