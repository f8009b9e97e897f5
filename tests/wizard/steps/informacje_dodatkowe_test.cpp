// The additional-information step and the exemption steps behind it: the
// statements asked per return and person, the cells they fill, the PIT/Z and
// PIT/IP attachments and the sub-steps that follow the answers (and go with
// them), the rights counted whole, the income as revenue less costs, the
// years and amounts of the exemption reaching each person's attachment, and
// a guided business return walked through them.

#include "data/parametry_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "tests/wizard/steps/zestaw_krokow.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"
#include "wizard/steps/zrodla_przychodow.h"
#include "wizard/ulgi_zerowe.h"

#include <QComboBox>
#include <QFile>
#include <QTextStream>

using namespace davevo;

namespace {

// Prefixes of the control names on the additional-information step, the intellectual-property step
// and the exemption step. A literal placed after one is pasted onto it, so ID "pan_" becomes
// "kre_InformacjeDodatkowe_pan_".
#define ID "kre_InformacjeDodatkowe_"
#define WI "kre_WlasnoscIntelektualna_"
#define ZZ "kre_ZwolnienieZPodatkuDoch_"

// Frame class names of the four steps. They are used to find steps, to build the keys that
// sub-steps are compared against, and to check the current frame's Name() when walking the road.
const QString kInfo = QStringLiteral("fmKreatorKrok_InformacjeDodatkowe");
const QString kDzialalnosc = QStringLiteral("fmKreatorKrok_DaneDotDzialalnosciZwArt44");
const QString kWlasnosc = QStringLiteral("fmKreatorKrok_WlasnoscIntelektualna");
const QString kZwolnienie = QStringLiteral("fmKreatorKrok_ZwolnienieZPodatkuDoch");

// Adds helpers for the additional-information step of one return. The step is always keyed with
// tpNieznany, and the person is told apart only by the "_malz" suffix on control names.
class InformacjeDodatkoweTest : public test::ZestawKrokowTest {
protected:
    // The step of that return as the income-sources road puts it.
    TwzfmKreatorKrok* info(TDeklaracja forma)
    {
        // Looks up an existing step first. Only when none exists is one inserted and given Init,
        // so repeated calls return the same frame and never set it up twice.
        TwzfmKreatorKrok* k = krok(kInfo, tpNieznany, forma);
        if (!k) {
            k = wstaw(kInfo, tpNieznany, forma);
            k->Init();
        }
        return k;
    }
    // Clicks boxes of the step and rebuilds the road behind it, as going on
    // from a changed step does.
    void kliknij(TDeklaracja forma, std::initializer_list<const char*> pola)
    {
        // Each click toggles its box. Naming the same boxes in a second call therefore unticks
        // them, which is how the untick case clears every statement.
        TwzfmKreatorKrok* k = info(forma);
        for (const char* p : pola)
            k->K<TSCCheckbox>(QLatin1String(p))->click();
        // The answers are saved before the road is rebuilt from the step's own index. Steps
        // earlier in the list are left as they are.
        k->Save();
        lista().UpdateKroki(lista().IndexOf(k));
    }
    // The statements shown to a person.
    int pokazane(TDeklaracja forma, bool malz)
    {
        // Counts the visible "pan_" panels of one person. A panel is the spouse's exactly when its
        // name ends in "_malz". isHidden reads only the widget's own hidden flag, so the count
        // works although the step window is never shown.
        int n = 0;
        for (QWidget* w : info(forma)->findChildren<QWidget*>())
            if (w->objectName().startsWith(QLatin1String(ID "pan_")) &&
                w->objectName().endsWith(QLatin1String("_malz")) == malz && !w->isHidden())
                ++n;
        return n;
    }
    // Uses isHidden rather than isVisible, because the frame is not on screen and isVisible would
    // report false for every control.
    bool widoczna(TwzfmKreatorKrok* k, const QString& nazwa) { return !k->K<QWidget>(nazwa)->isHidden(); }
    bool komorka(TVXTReport* r, const char* nazwa) { return r->GetCell(QLatin1String(nazwa))->AsBoolean(); }
    // The frames behind the step, up to the next step it did not insert.
    QStringList podkroki(TDeklaracja forma)
    {
        QStringList n;
        const int i = lista().IndexOf(info(forma));
        // Walks forward only while the frames name this step as their parent. It stops at the
        // first frame inserted by another step, so that frame's sub-steps are not counted.
        for (int j = i + 1; j < lista().Count() && lista().GetFrame(j)->ParentListIndex() == i; ++j)
            n << lista().GetFrame(j)->XMLNazwa();
        return n;
    }
    static QString klucz(const QString& ramka, TDeklaracja forma, TTypPodatnika osoba)
    {
        // Builds a string to compare with XMLNazwa(): the frame name, then the form, then the
        // person, with each enum printed as its integer value, then "_0_".
        return QStringLiteral("%1_%2_%3_0_").arg(ramka).arg(forma).arg(osoba);
    }
};

} // namespace

TEST_F(InformacjeDodatkoweTest, EachReturnAsksItsStatementsOfThePersonsWhoseReturnItIs)
{
    // One return set up per case. podatnik and malz are the expected counts of visible statement
    // panels. The label texts are nullptr when that person's quarterly label is not checked.
    struct Przypadek {
        TDeklaracja krok;
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        bool malzonek;
        int podatnik, malz; // statements shown
        const char* kwartalnyPodatnika;
        const char* kwartalnyMalzonka;
        std::vector<const char*> pomoc; // quarterly help buttons shown
    };
    // Cases: PIT-36 with a spouse shows 12 statements for each person, and 12 and 0 without a
    // spouse. The spouse's own PIT-36L shows only the spouse's 11. A joint PIT-28 shows 2 for each
    // person. The quarterly wording cites art. 44 ust. 3g, 3h or art. 21 ust. 1a by return. A
    // person's help button has the plain name and the spouse's adds "_numer_2".
    const Przypadek przypadki[] = {
        {dPIT36, {{dPIT36, tpPodatnik}}, true, 12, 12,
         "wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy",
         "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 44 ust. 3g ustawy",
         {ID "par_Art_44_ust_3g", ID "par_Art_44_ust_3g_numer_2"}},
        {dPIT36, {{dPIT36, tpPodatnik}}, false, 12, 0,
         "wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy", nullptr,
         {ID "par_Art_44_ust_3g"}},
        {dPIT36L, {{dPIT36L, tpMalzonek}}, true, 0, 11, nullptr,
         "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 44 ust. 3h ustawy",
         {ID "par_Art_44_ust_3h_numer_2"}},
        {dPIT36L, {{dPIT36L, tpPodatnik}}, false, 11, 0,
         "wybrał kwartalny sposób opłacania zaliczek na podstawie art. 44 ust. 3h ustawy", nullptr,
         {ID "par_Art_44_ust_3h"}},
        {dPIT28, {{dPIT28, tpPodatnik}, {dPIT28, tpMalzonek}}, true, 2, 2,
         "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
         "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
         {ID "par_Art_21_ust_1a", ID "par_Art_21_ust_1a_numer_2"}},
    };
    // Every help button is checked under both names, six candidates in all. The found names keep
    // this order, so each case lists its expected buttons in the same order.
    const char* const wszystkiePomoce[] = {ID "par_Art_44_ust_3g", ID "par_Art_44_ust_3h", ID "par_Art_21_ust_1a"};
    for (const Przypadek& p : przypadki) {
        // A fresh set for each case, so steps and returns from the previous case cannot change the
        // counts.
        nowyZestaw();
        malzonek(p.malzonek);
        for (const auto& [forma, osoba] : p.zeznania)
            dodaj(forma, osoba);
        TwzfmKreatorKrok* k = info(p.krok);
        const std::string opis = k->GetNazwa().toStdString() + (p.malzonek ? " with spouse" : "");
        EXPECT_EQ(pokazane(p.krok, false), p.podatnik) << opis;
        EXPECT_EQ(pokazane(p.krok, true), p.malz) << opis;
        // The steering panel of a person is expected to show exactly when that person has at least
        // one statement shown.
        EXPECT_EQ(widoczna(k, QStringLiteral(ID "ster_pit36_36L_28_podatnik")), p.podatnik > 0) << opis;
        EXPECT_EQ(widoczna(k, QStringLiteral(ID "ster_pit36_36L_28_malzonek")), p.malz > 0) << opis;
        if (p.kwartalnyPodatnika) {
            EXPECT_EQ(k->K<QLabel>(QStringLiteral(ID "lab_pit36_36L_28_dodatkowe_kwartalny_sposob"))->text(),
                      QString::fromUtf8(p.kwartalnyPodatnika))
                << opis;
        }
        if (p.kwartalnyMalzonka) {
            EXPECT_EQ(k->K<QLabel>(QStringLiteral(ID "lab_pit36_36L_28_dodatkowe_kwartalny_sposob_malz"))->text(),
                      QString::fromUtf8(p.kwartalnyMalzonka))
                << opis;
        }
        QStringList pokazanePomoce;
        // Collects every help button that is visible, so a button showing where none is expected
        // also fails the comparison.
        for (const char* pomoc : wszystkiePomoce)
            for (const QString& nazwa : {QString::fromLatin1(pomoc), QLatin1String(pomoc) + QStringLiteral("_numer_2")})
                if (widoczna(k, nazwa))
                    pokazanePomoce << nazwa;
        QStringList oczekiwane;
        for (const char* pomoc : p.pomoc)
            oczekiwane << QLatin1String(pomoc);
        EXPECT_EQ(pokazanePomoce, oczekiwane) << opis;
    }
    // Reads the name of the PIT-28 step left over from the last case, the joint PIT-28.
    EXPECT_EQ(info(dPIT28)->GetNazwa(), QStringLiteral("Informacje dodatkowe PIT-28"));
}

TEST_F(InformacjeDodatkoweTest, AnswersLandInTheCellsOfTheirPersonsReturn)
{
    malzonek(true);
    dodaj(dPIT36);
    dodaj(dPIT36L, tpMalzonek);
    dodaj(dPIT28);
    // The same control names are used on every return's step. On the taxpayer's joint PIT-36 the
    // "_malz" boxes stand for the spouse's answers.
    kliknij(dPIT36, {ID "kom_pit36_36L_28_dodatkowe_kwartalny_sposob_malz", ID "kom_pit36_36L_sprawozdanie_apap",
                     ID "kom_pit36_zwolnienie_art21_ust1_1pkt63a_malz"});
    // On the spouse's own PIT-36L the "_malz" boxes fill cells without the suffix. The art. 21
    // ust. 1 pkt 63a control lands in the pkt 63b cell there.
    kliknij(dPIT36L, {ID "kom_pit36_36L_28_dodatkowe_kwartalny_sposob_malz", ID "kom_pit36_zwolnienie_art21_ust1_1pkt63a_malz",
                      ID "kom_pit36_5lat_zwrot_malz"});
    kliknij(dPIT28, {ID "kom_pit36_36L_28_dodatkowe_metoda_ustalania_daty"});
    // The cells are written only by PrzepiszDoAktywnych, so each step transfers before any return
    // is read.
    for (const TDeklaracja f : {dPIT36, dPIT36L, dPIT28})
        info(f)->PrzepiszDoAktywnych();

    TVXTReport* pit36 = zeznanie(dPIT36);
    EXPECT_TRUE(komorka(pit36, "kom_pit36_kwartalne_zaliczki_44_ust3g_malz"));
    // Only the spouse's quarterly box was clicked, so the taxpayer's cell on the same return stays
    // false.
    EXPECT_FALSE(komorka(pit36, "kom_pit36_kwartalne_zaliczki_44_ust3g"));
    EXPECT_TRUE(komorka(pit36, "kom_pit36_sprawozdanie_apap"));
    EXPECT_TRUE(komorka(pit36, "kom_pit36_zwolnienie_art21_ust1_1pkt63a_malz"));
    // The spouse's own PIT-36L takes the spouse's answers in its own cells.
    TVXTReport* pit36L = zeznanie(dPIT36L, tpMalzonek);
    EXPECT_TRUE(komorka(pit36L, "kom_pit36L_kwartalne_zaliczki_44_ust3g"));
    EXPECT_TRUE(komorka(pit36L, "kom_pit36L_zwolnienie_art21_ust1_1pkt63b"));
    EXPECT_TRUE(komorka(pit36L, "kom_pit36L_5lat_zwrot"));
    // The apap statement was ticked only on the PIT-36 step, so it does not reach the PIT-36L.
    EXPECT_FALSE(komorka(pit36L, "kom_pit36L_sprawozdanie_apap"));
    TVXTReport* pit28 = zeznanie(dPIT28);
    EXPECT_TRUE(komorka(pit28, "kom_pit28_dodatkowe_metoda_ustalania_daty"));
    EXPECT_FALSE(komorka(pit28, "kom_pit28_dodatkowe_kwartalny_sposob"));
    // PIT-28 brings no attachment and no step.
    EXPECT_TRUE(podkroki(dPIT28).isEmpty());
    EXPECT_EQ(zeznanie(dPIT28)->AnnexList().Count(), 0);
}

TEST_F(InformacjeDodatkoweTest, SpousesStartUpExemptionBringsTheSpousesPitZAndTheBusinessExemptionStep)
{
    malzonek(true);
    dodaj(dPIT36);
    kliknij(dPIT36, {ID "kom_pit36_zwolnienie_art44_ust7a_malz"});

    // The spouse's statement attaches a PIT/Z for the spouse to the taxpayer's joint PIT-36. It
    // adds no PIT/Z for the taxpayer and no PIT/IP.
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITZ, tpMalzonek), 1);
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITZ, tpPodatnik), 0);
    EXPECT_EQ(zeznanie(dPIT36)->AnnexList().CountReportByName(QStringLiteral("PIT/IP"), 0), 0);
    // The business-exemption step carries PIT-36: the 0% relief limit reads
    // its revenue only from such a step.
    EXPECT_EQ(podkroki(dPIT36), QStringList{klucz(kDzialalnosc, dPIT36, tpNieznany)});
    EXPECT_TRUE(komorka(zeznanie(dPIT36), "kom_pit36_zwolnienie_art44_ust7a_malz"));
    EXPECT_FALSE(komorka(zeznanie(dPIT36), "kom_pit36_zwolnienie_art44_ust7a"));

    // The sub-step was inserted by the rebuild, so it is set up before its controls are read.
    TwzfmKreatorKrok* d = krok(kDzialalnosc, tpNieznany, dPIT36);
    d->Init();
    EXPECT_TRUE(widoczna(d, QStringLiteral("kre_DaneDotDzialalnosciZwArt44_pan_pitZ_b3_pit36_malz")));
    // Spouse's b2 is 7000 revenue against 4000 costs, giving 3000 income. Spouse's b3 is 20000
    // against 25000, giving a 5000 loss. The taxpayer has only 900 of b2 revenue.
    const std::pair<const char*, double> kwoty[] = {
        {"kre_DaneDotDzialalnosciZwArt44_kom_pitZ_przych_b2_pit36_malz", 7000},
        {"kre_DaneDotDzialalnosciZwArt44_kom_pitZ_koszt_b2_pit36_malz", 4000},
        {"kre_DaneDotDzialalnosciZwArt44_kom_pitZ_przych_b3_pit36_malz", 20000},
        {"kre_DaneDotDzialalnosciZwArt44_kom_pitZ_koszt_b3_pit36_malz", 25000},
        {"kre_DaneDotDzialalnosciZwArt44_kom_pitZ_przych_b2_pit36", 900},
    };
    for (const auto& [nazwa, kwota] : kwoty)
        d->K<TVevavuComboFloat>(QLatin1String(nazwa))->SetValue(kwota);
    // Saved first, then transferred into the spouse's PIT/Z.
    d->Save();
    d->Przepisz();
    TVXTReport* z = zalacznik(dPIT36, tpPodatnik, dPITZ, tpMalzonek, 0);
    ASSERT_NE(z, nullptr);
    // What the form's own calculation makes of them.
    EXPECT_DOUBLE_EQ(z->GetCell(QStringLiteral("kom_pitZ_dochod_b2"))->AsFloat(), 3000);
    EXPECT_DOUBLE_EQ(z->GetCell(QStringLiteral("kom_pitZ_strata_b3"))->AsFloat(), 5000);
    EXPECT_DOUBLE_EQ(z->GetCell(QStringLiteral("kom_pitZ_przych_b2"))->AsFloat(), 7000);
    // The revenue outside the exemption counts against each person's 0% limit.
    EXPECT_DOUBLE_EQ(ZbierzKwotyPrzychodow(*d, tpMalzonek).limit.pit36_dzialalnosc_zwolniona, 7000);
    EXPECT_DOUBLE_EQ(ZbierzKwotyPrzychodow(*d, tpPodatnik).limit.pit36_dzialalnosc_zwolniona, 900);
}

TEST_F(InformacjeDodatkoweTest, UntickingEveryStatementTakesTheAttachmentsAndTheExemptionStepsAway)
{
    malzonek(true);
    dodaj(dPIT36);
    dodaj(dPIT36L, tpMalzonek);
    // Ticks the taxpayer's 7f and 7a statements and intellectual property for both persons, all on
    // the joint PIT-36.
    kliknij(dPIT36, {ID "kom_pit36_36L_5lat_zwolnienie_art44_ust7f", ID "ster_pit36_36L_czy_wlasnosc_intelektualna",
                     ID "ster_pit36_36L_czy_wlasnosc_intelektualna_malz", ID "kom_pit36_zwolnienie_art44_ust7a"});
    // A change on the PIT-36L step rebuilds the road from there: the PIT-36
    // step's sub-steps before it stay.
    kliknij(dPIT36L, {ID "kom_pit36_36L_5lat_zwolnienie_art44_ust7f_malz"});

    // Each return carries its own attachments. The joint PIT-36 gets one PIT/Z for the taxpayer
    // and a PIT/IP for each person. The spouse's PIT-36L gets a PIT/Z and no PIT/IP.
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITZ, tpPodatnik), 1);
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITZ, tpMalzonek), 0);
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITIP, tpPodatnik), 1);
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITIP, tpMalzonek), 1);
    EXPECT_EQ(liczbaZalacznikow(dPIT36L, tpMalzonek, dPITZ, tpMalzonek), 1);
    EXPECT_EQ(liczbaZalacznikow(dPIT36L, tpMalzonek, dPITIP, tpMalzonek), 0);
    // Sub-steps in their order: the taxpayer's and then the spouse's intellectual property, the
    // business step, and the exemption step. The exemption step is shared, with dNieznana and
    // tpNieznany.
    EXPECT_EQ(podkroki(dPIT36), (QStringList{klucz(kWlasnosc, dPIT36, tpPodatnik), klucz(kWlasnosc, dPIT36, tpMalzonek),
                                             klucz(kDzialalnosc, dPIT36, tpNieznany),
                                             klucz(kZwolnienie, dNieznana, tpNieznany)}));
    EXPECT_EQ(krok(kWlasnosc, tpMalzonek, dPIT36)->GetNazwa(), QStringLiteral("Własność intelekt. - małż. (PIT-36)"));

    // Clicking the same boxes again toggles every one off. The PIT-36 step goes first, as when
    // they were ticked.
    kliknij(dPIT36, {ID "kom_pit36_36L_5lat_zwolnienie_art44_ust7f", ID "ster_pit36_36L_czy_wlasnosc_intelektualna",
                     ID "ster_pit36_36L_czy_wlasnosc_intelektualna_malz", ID "kom_pit36_zwolnienie_art44_ust7a"});
    kliknij(dPIT36L, {ID "kom_pit36_36L_5lat_zwolnienie_art44_ust7f_malz"});
    for (const char* forma : {"PIT/Z", "PIT/IP"}) {
        EXPECT_EQ(zeznanie(dPIT36)->AnnexList().CountReportByName(QLatin1String(forma), 0), 0) << forma;
        EXPECT_EQ(zeznanie(dPIT36L, tpMalzonek)->AnnexList().CountReportByName(QLatin1String(forma), 0), 0) << forma;
    }
    // CountClass looks across the whole list, so no exemption frame may survive anywhere, not only
    // behind the PIT-36 step.
    for (const QString& ramka : {kWlasnosc, kDzialalnosc, kZwolnienie})
        EXPECT_EQ(lista().CountClass(KlasaKroku::Ramka(ramka)), 0) << ramka.toStdString();
}

TEST_F(InformacjeDodatkoweTest, RightsAreCountedWholeAndTheQualifiedIncomeOnlyWhileItsBoxIsTicked)
{
    malzonek(true);
    dodaj(dPIT36L, tpMalzonek);
    // The spouse's box on the spouse's PIT-36L brings the spouse's intellectual-property step.
    kliknij(dPIT36L, {ID "ster_pit36_36L_czy_wlasnosc_intelektualna_malz"});
    TwzfmKreatorKrok* k = krok(kWlasnosc, tpMalzonek, dPIT36L);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetNazwa(), QStringLiteral("Własność intelekt. - małż. (PIT-36L)"));
    k->Init();
    // The six qualified-income amounts stay hidden until their box is ticked.
    EXPECT_FALSE(widoczna(k, QStringLiteral(WI "pan_pitIP_czy_kwalifikowany_dochod")));

    auto pole = [k](const char* nazwa) { return k->K<TVevavuComboFloat>(QLatin1String(nazwa)); };
    // Fractional counts are typed on purpose: 2.7 patents must reach the cell as 2.
    pole(WI "kom_pitIP_kwalifikowane_prawo_patent")->SetValue(2.7);
    pole(WI "kom_pitIP_kwalifikowane_prawo_ekspektatywa")->SetValue(1);
    k->K<TSCCheckbox>(QStringLiteral(WI "kom_pitIP_kwalifikowany_dochod"))->click();
    EXPECT_TRUE(widoczna(k, QStringLiteral(WI "pan_pitIP_czy_kwalifikowany_dochod")));
    // "przychody - koszty": the income never below 0.
    struct Przypadek {
        double przychody, koszty, dochod;
    };
    // The recompute button is found on this step under this name. Clicking it derives the income
    // from revenue and costs.
    auto* przepisz = k->K<TVevavuButton>(QStringLiteral("fmKreatorKrok_SumaZaliczek_ster_pit36_suma_wp_zaliczek_przepisz"));
    // 10000 of revenue less 12500 of costs gives 0, not -2500. 12500 less 10000 gives 2500. Both
    // Value() and RestrictedValue() must agree.
    for (const Przypadek& p : {Przypadek{10000, 12500, 0}, Przypadek{12500, 10000, 2500}}) {
        pole(WI "kom_pitIP_przychody_z_kwalifikowanych_praw")->SetValue(p.przychody);
        pole(WI "kom_pitIP__koszty_z_kwalifikowanych_praw")->SetValue(p.koszty);
        przepisz->Click();
        EXPECT_DOUBLE_EQ(pole(WI "kom_pitIP_dochody_z_kwalifikowanych_praw")->Value(), p.dochod) << p.przychody;
        EXPECT_DOUBLE_EQ(pole(WI "kom_pitIP_dochody_z_kwalifikowanych_praw")->RestrictedValue(), p.dochod);
    }
    pole(WI "kom_pitIP_kwalifikowany_dochod_art30ca_ust4")->SetValue(800);
    k->PrzepiszDoAktywnych();
    TVXTReport* ip = zalacznik(dPIT36L, tpMalzonek, dPITIP, tpMalzonek, 0);
    ASSERT_NE(ip, nullptr);
    // Rights are counted whole by dropping the fraction: 2.7 becomes 2, not 3.
    EXPECT_EQ(ip->GetCell(QStringLiteral("kom_pitIP_kwalifikowane_prawo_patent"))->AsInteger(), 2);
    EXPECT_EQ(ip->GetCell(QStringLiteral("kom_pitIP_kwalifikowane_prawo_ekspektatywa"))->AsInteger(), 1);
    EXPECT_TRUE(ip->GetCell(QStringLiteral("kom_pitIP_kwalifikowany_dochod"))->AsBoolean());
    EXPECT_DOUBLE_EQ(kwota(ip, "kom_pitIP_dochody_z_kwalifikowanych_praw"), 2500);
    EXPECT_DOUBLE_EQ(kwota(ip, "kom_pitIP_kwalifikowany_dochod_art30ca_ust4"), 800);

    // Unticked: the six amounts hide and their cells get 0.
    k->K<TSCCheckbox>(QStringLiteral(WI "kom_pitIP_kwalifikowany_dochod"))->click();
    // Unticking hides the panel again. The next transfer must then zero the cells even though the
    // fields still hold 12500, 10000, 2500 and 800.
    EXPECT_FALSE(widoczna(k, QStringLiteral(WI "pan_pitIP_czy_kwalifikowany_dochod")));
    k->PrzepiszDoAktywnych();
    for (const char* c : {"kom_pitIP_przychody_z_kwalifikowanych_praw", "kom_pitIP__koszty_z_kwalifikowanych_praw",
                          "kom_pitIP_dochody_z_kwalifikowanych_praw",
                          "kom_pitIP_odliczenia_zmiejszajace_dochod_z_kwalifikowanego_prawa_wlasnosci",
                          "kom_pitIP_kwalifikowany_dochod_art30ca_ust4",
                          "kom_pitIP_dochod_z_kwalifikowanych_praw_art30ca_ust1"})
        EXPECT_DOUBLE_EQ(kwota(ip, c), 0) << c;
    EXPECT_FALSE(ip->GetCell(QStringLiteral("kom_pitIP_kwalifikowany_dochod"))->AsBoolean());
}

TEST_F(InformacjeDodatkoweTest, ExemptionYearsAndAmountsReachTheAttachmentsOfTheirPerson)
{
    malzonek(true);
    dodaj(dPIT36);
    // The spouse's 7f statement and the taxpayer's intellectual property, both on the joint
    // PIT-36, bring the one shared exemption step.
    kliknij(dPIT36, {ID "kom_pit36_36L_5lat_zwolnienie_art44_ust7f_malz", ID "ster_pit36_36L_czy_wlasnosc_intelektualna"});
    TwzfmKreatorKrok* k = krok(kZwolnienie, tpNieznany, dNieznana);
    ASSERT_NE(k, nullptr);
    k->Init();

    // Year lists: the tax year and the five before it, newest first; the
    // intellectual-property ones may be left empty.
    QStringList lata;
    // Six years, from RokPodatkowy down to RokPodatkowy - 5. With a tax year N the list is N, N-1,
    // …, N-5.
    for (int r = RokPodatkowy; r >= RokPodatkowy - 5; --r)
        lata << QString::number(r);
    auto pozycje = [k](const char* nazwa) {
        QStringList l;
        auto* c = k->K<QComboBox>(QLatin1String(nazwa));
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(pozycje(ZZ "kom_pitZ_rok_zwolnienia_art44_ust7a_p36_malz"), lata);
    // The intellectual-property lists add one empty item after the six years, so no year may be
    // chosen.
    EXPECT_EQ(pozycje(ZZ "kom_pitIP_20procent_rok_pit36L_malz"), lata + QStringList{QString()});
    // A new step shows the tax year in each PIT/Z year list.
    EXPECT_EQ(k->K<QComboBox>(QStringLiteral(ZZ "kom_pitZ_rok_zwolnienia_art44_ust7a_p36"))->currentText(), lata[0]);

    // Only the spouse added the exemption back: the spouse's year and amount
    // show under the spouse's headings; the taxpayer's intellectual property
    // shows its three items.
    const std::pair<const char*, bool> panele[] = {
        {ZZ "pan_pit36_zwolnienie_art44_ust7a_malz", true},
        {ZZ "pan_pitZ_rok_zwolnienia_art44_ust7a_p36_malz", true},
        {ZZ "pan_pitZ_kwota_zwolnienia_art44_ust7a_malz", true},
        {ZZ "pan_pitZ_kwota_zwolnienia_art44_ust7a_p36_malz", true},
        {ZZ "pan_pit36_zwolnienie_art44_ust7a", false},
        {ZZ "pan_pitZ_rok_zwolnienia_art44_ust7a_p36", false},
        {ZZ "pan_pitIP_20procent_rok_all", true},
        {ZZ "pan_pitIP_20procent_rok_pit36_pod", true},
        {ZZ "pan_pitZ_wlasnosc_intelektualna_pit36_pod", true},
        {ZZ "pan_pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a_pit36_pod", true},
        {ZZ "pan_pitIP_20procent_rok_pit36_malz", false},
        {ZZ "pan_pitZ_rok_zwolnienia_art44_ust7a_p36L", false},
    };
    for (const auto& [panel, pokazany] : panele)
        EXPECT_EQ(widoczna(k, QLatin1String(panel)), pokazany) << panel;

    k->K<QComboBox>(QStringLiteral(ZZ "kom_pitZ_rok_zwolnienia_art44_ust7a_p36_malz"))->setCurrentText(QStringLiteral("2022"));
    k->K<TVevavuComboFloat>(QStringLiteral(ZZ "kom_pitZ_kwota_zwolnienia_art44_ust7a_p36_malz"))->SetValue(1500);
    k->K<TVevavuComboFloat>(QStringLiteral(ZZ "kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a_pit36_pod"))->SetValue(640);
    auto* rokIP = k->K<QComboBox>(QStringLiteral(ZZ "kom_pitIP_20procent_rok_pit36_pod"));
    // The last item is the empty one. Its year reaches PIT/IP as 0.
    rokIP->setCurrentIndex(rokIP->count() - 1);
    k->Save();
    // Saved, then transferred into each person's PIT/Z and PIT/IP.
    k->Przepisz();

    TVXTReport* z = zalacznik(dPIT36, tpPodatnik, dPITZ, tpMalzonek, 0);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"))->AsInteger(), 2022);
    EXPECT_DOUBLE_EQ(kwota(z, "kom_pitZ_kwota_zwolnienia_art44_ust7a"), 1500);
    TVXTReport* ip = zalacznik(dPIT36, tpPodatnik, dPITIP, tpPodatnik, 0);
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->GetCell(QStringLiteral("kom_pitIP_20procent_rok"))->AsInteger(), 0);
    EXPECT_DOUBLE_EQ(kwota(ip, "kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a"), 640);
}

namespace {

// Drives a real wizard window through the road with Next, instead of building steps directly.
class DrogaZwolnienTest : public test::OknoKrokowTest {
protected:
    TKreatorLista& lista() { return okno->Kroki(); }
    TwzfmKreatorKrok* dojdzDo(const QString& ramka)
    {
        // At most 60 steps forward, so a frame that never comes cannot loop forever. The EXPECT
        // that follows then reports where the walk stopped.
        for (int i = 0; i < 60 && lista().CurrentFrame()->Name() != ramka; ++i)
            lista().Next();
        EXPECT_EQ(lista().CurrentFrame()->Name(), ramka);
        return lista().CurrentFrame();
    }
    static TVXTReport* zalacznik(TfrmKreator& o, TDeklaracja rodzaj)
    {
        // The taxpayer's PIT-36 and its first attachment of the given kind for the taxpayer. The
        // result is nullptr when there is none.
        TVXTReport* pit36 = o.Deklaracje().GetReport(o.Deklaracje().IndexOf(dPIT36, tpPodatnik));
        const int i = pit36->AnnexList().IndexOf(rodzaj, tpPodatnik, 0);
        return i < 0 ? nullptr : pit36->AnnexList().GetAnnex(i);
    }
    static double f(TVXTReport* r, const char* komorka) { return r->GetCell(QLatin1String(komorka))->AsFloat(); }
};

} // namespace

TEST_F(DrogaZwolnienTest, AGuidedBusinessReturnWalksThroughTheStatementsIntoPitZAndPitIP)
{
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    // On the income-sources frame, ticking general business income makes PIT-36 the return whose
    // information step comes later.
    dojdzDo(QLatin1String(kRamkaZrodlaPrzychodow))
        ->K<TSCCheckbox>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_pit36_pozarolnicza_ogolna")))
        ->click();
    lista().Next();
    TwzfmKreatorKrok* info = dojdzDo(kInfo);
    EXPECT_EQ(info->Deklaracja(), dPIT36);
    // Ticks the taxpayer's 7a statement and intellectual property. Their sub-steps come right
    // after this step.
    for (const char* pole : {ID "kom_pit36_zwolnienie_art44_ust7a", ID "ster_pit36_36L_czy_wlasnosc_intelektualna"})
        info->K<TSCCheckbox>(QLatin1String(pole))->click();

    // Going on from the changed step brings its sub-steps right behind it.
    lista().Next();
    TwzfmKreatorKrok* wlasnosc = lista().CurrentFrame();
    ASSERT_EQ(wlasnosc->Name(), kWlasnosc);
    // 3.9 rights must reach PIT/IP as 3.
    wlasnosc->K<TVevavuComboFloat>(QStringLiteral(WI "kom_pitIP_kwalifikowane_prawo_autorskie_prawo"))->SetValue(3.9);
    lista().Next();
    TwzfmKreatorKrok* dzialalnosc = lista().CurrentFrame();
    ASSERT_EQ(dzialalnosc->Name(), kDzialalnosc);
    // 50000 of revenue less 20000 of costs must give 30000 as income in b3.
    dzialalnosc->K<TVevavuComboFloat>(QStringLiteral("kre_DaneDotDzialalnosciZwArt44_kom_pitZ_przych_b3_pit36"))->SetValue(50000);
    dzialalnosc->K<TVevavuComboFloat>(QStringLiteral("kre_DaneDotDzialalnosciZwArt44_kom_pitZ_koszt_b3_pit36"))->SetValue(20000);
    lista().Next();
    TwzfmKreatorKrok* zwolnienie = lista().CurrentFrame();
    ASSERT_EQ(zwolnienie->Name(), kZwolnienie);
    // 1000 of qualified intellectual-property income goes to PIT/IP, and the form carries it into
    // PIT/Z.
    zwolnienie->K<TVevavuComboFloat>(QStringLiteral(ZZ "kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a_pit36_pod"))
        ->SetValue(1000);
    // Leaving the last sub-step with Next comes before the attachments are read.
    lista().Next();

    TVXTReport* pitZ = zalacznik(*okno, dPITZ);
    TVXTReport* pitIP = zalacznik(*okno, dPITIP);
    ASSERT_NE(pitZ, nullptr);
    ASSERT_NE(pitIP, nullptr);
    EXPECT_EQ(pitIP->GetCell(QStringLiteral("kom_pitIP_kwalifikowane_prawo_autorskie_prawo"))->AsInteger(), 3);
    // The forms' own calculations: the exempt income, and the intellectual-
    // property income carried from PIT/IP into PIT/Z.
    EXPECT_DOUBLE_EQ(f(pitZ, "kom_pitZ_dochod_b3"), 30000);
    EXPECT_DOUBLE_EQ(f(pitZ, "kom_pitZ_wlasnosc_intelektualna"), 1000);
    TVXTReport* pit36 = okno->Deklaracje().GetReport(okno->Deklaracje().IndexOf(dPIT36, tpPodatnik));
    EXPECT_TRUE(pit36->GetCell(QStringLiteral("kom_pit36_zwolnienie_art44_ust7a"))->AsBoolean());

    // Saved and opened again: the same cells.
    const QStringList komorki = KomorkiZestawu(okno->Deklaracje());
    const QString plik = folder.file(QStringLiteral("zwolnienia.xml"));
    // The current frame is saved, then all data, then the list of returns, and only then is the
    // export made to the file.
    lista().CurrentFrame()->Save();
    lista().SaveAllData();
    okno->ZapiszListeDeklaracji();
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));
    std::unique_ptr<TfrmKreator> drugie;
    QStringList zainicjowane;
    // The factory makes a second window and sets it as OknoKreatoraListy before the import reads
    // the saved file into it.
    ASSERT_TRUE(OtworzZestawWOknie(
        [&]() -> OknoKreatora* {
            drugie = std::make_unique<TfrmKreator>();
            OknoKreatoraListy = drugie.get();
            return drugie.get();
        },
        zainicjowane, [&](OknoKreatora& o) { return o.Dane().ImportDataFromFile(plik); }, {}));
    PoOtwarciuZestawu(*drugie);
    // Every cell of the reopened set must equal the snapshot.
    EXPECT_EQ(KomorkiZestawu(drugie->Deklaracje()), komorki);
    ASSERT_NE(zalacznik(*drugie, dPITIP), nullptr);
    EXPECT_DOUBLE_EQ(f(zalacznik(*drugie, dPITZ), "kom_pitZ_wlasnosc_intelektualna"), 1000);

    // The headless tool with the real engine prints the same.
    const test::WydrukZestawu w = test::WydrukujZestaw(plik);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // Each output line starts with a form and a cell name, separated by tabs.
    const QStringList linie = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char* c : {"PIT/IP\tkom_pitIP_kwalifikowane_prawo_autorskie_prawo\t",
                          "PIT/Z\tkom_pitZ_wlasnosc_intelektualna\t", "PIT/Z\tkom_pitZ_dochod_b3\t"}) {
        const QString poczatek = QString::fromUtf8(c);
        auto linia = [&poczatek](const QStringList& l) {
            for (const QString& x : l)
                if (x.startsWith(poczatek))
                    return x;
            return QString();
        };
        // The line must exist in the snapshot. Otherwise two missing lines, both empty strings,
        // would compare equal.
        EXPECT_FALSE(linia(komorki).isEmpty()) << c;
        EXPECT_EQ(linia(linie), linia(komorki)) << c;
    }
}
