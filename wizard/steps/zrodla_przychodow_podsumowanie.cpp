/*
 * Builds the rest of the guided road from a table of rows, each pairing a frame name with a
 * condition on the set's main returns and on both persons' income-source answers.
 * DodajNastepneKroki reads that input once (Wejscie), walks kDroga in order and inserts each row
 * whose condition holds, either once or once per counted form; DeleteKroki removes every name in
 * kUsuwane. UpdateKrok rebuilds the PIT/M annexes of the taxpayer's PIT-36, and
 * PrzepiszDoAktywnych copies the taxation-method boxes into PIT-36 and PIT-37. The spouse's
 * answers are read only while the spouse is settled with the taxpayer.
 */
#include "data/deklaracje_lista.h"
#include "data/okno_glowne.h"
#include "data/opcje_programu.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

namespace davevo {

namespace {

// What the road is built from: the main reports the set holds (PIT-36 and
// PIT-37 are joint, the taxpayer's), whether the spouse is settled with the
// taxpayer, and both persons' income sources (the spouse's empty without).
struct WejscieDrogi {
    // Each flag is set from JestZeznanie in Wejscie; a trailing "s" marks the spouse's own return,
    // and PIT-36 and PIT-37 have no spouse flag because they are read as the taxpayer's.
    bool p36 = false, p37 = false, p36L = false, p36Ls = false, p28 = false, p28s = false, p38 = false, p38s = false,
         p39 = false, p39s = false;
    // When M is false Wejscie leaves sp at its defaults (every box false, every count 0), so a
    // spouse test that omits M, such as p36Ls && sp.liniowa, still fails.
    bool M = false;
    OdpowiedziZrodel tp, sp;
    // True when the set holds any main return; it gates the purpose-of-filing step and the final
    // step, so an empty set gets neither.
    bool dowolne() const { return p36 || p37 || p36L || p36Ls || p28 || p28s || p38 || p38s || p39 || p39s; }
};

using Warunek = bool (*)(const WejscieDrogi&);

// Cards are inserted once per counted form of the person.
enum Licznik { jeden, kartyPit11, kartyPit11A, kartyPit8C };

// One row of the road; rows are tested and inserted strictly in table order, which is the order
// the steps come.
struct WierszDrogi {
    // The frame name passed to Wstaw.
    const char* ramka;
    const char* para; // inserted right after each card of `ramka`, same number
    // Passed to Wstaw and also picks whose counts apply: tpMalzonek reads the spouse's answers,
    // tpPodatnik and tpNieznany both read the taxpayer's.
    TTypPodatnika osoba;
    // Passed to Wstaw; it tells apart rows that insert the same frame for different returns, e.g.
    // InformacjeDodatkowe for PIT-36, PIT-36L and PIT-28.
    TDeklaracja forma;
    // How many times the frame is inserted: once for jeden, else the person's matching count.
    Licznik licznik;
    Warunek warunek;
    bool pod;          // its own following steps come at once
    bool karta;        // under the last shown step in the navigator
    bool jedenProcent; // a controlling step when the 1.5% steps are hidden
};

// Prefix joined at compile time with each frame literal below; it is undefined again after
// kUsuwane.
#define K "fmKreatorKrok_"

// Social and health contributions.
bool warunekS(const WejscieDrogi& w)
{
    // Contributions steps come with business on general rules, linear or recorded lump sum, or
    // special agricultural sections, of either person; foreign income counts only when the set
    // holds PIT-36.
    const OdpowiedziZrodel& tp = w.tp;
    const OdpowiedziZrodel& sp = w.sp;
    return tp.ogolna || (w.M && sp.ogolna) || tp.liniowa || (w.M && sp.liniowa) || tp.ewid || (w.M && sp.ewid) ||
           tp.rolna || (w.M && sp.rolna) || (w.p36 && tp.zagr) || (w.M && w.p36 && sp.zagr);
}

// Amounts raising the base; debtors and creditors.
bool warunekD(const WejscieDrogi& w)
{
    // Business on general rules or at the linear rate of either person, or any PIT-28 in the set.
    return w.tp.ogolna || (w.M && w.sp.ogolna) || w.tp.liniowa || (w.M && w.sp.liniowa) || w.p28 || w.p28s;
}

// True for any of eight answers; it decides the revenue-amounts step for each person.
bool osiemZrodel(const OdpowiedziZrodel& o)
{
    return o.ogolna || o.nierej || o.nieruch || o.rolna || o.ruchome || o.produkty || o.inne || o.waluty;
}

// The road behind the income sources, in the order the steps come.
const WierszDrogi kDroga[] = {
    // frame                                   pair              person      form     cards        condition  sub  card  1.5%
    {K "Pit11", K "Pit11_czG", tpPodatnik, dNieznana, kartyPit11, [](const WejscieDrogi&) { return true; }, false, true, false},
    {K "KontrolaKosztowUP", nullptr, tpPodatnik, dNieznana, jeden, [](const WejscieDrogi& w) { return w.tp.pit11 > 0; }, false, true, false},
    {K "Pit40A_11A", nullptr, tpPodatnik, dNieznana, kartyPit11A, [](const WejscieDrogi&) { return true; }, false, true, false},
    {K "Pit8C", K "Pit8C_czE", tpPodatnik, dPIT38, kartyPit8C, [](const WejscieDrogi&) { return true; }, false, true, false},
    {K "Pit11", K "Pit11_czG", tpMalzonek, dNieznana, kartyPit11, [](const WejscieDrogi& w) { return w.M; }, false, true, false},
    {K "KontrolaKosztowUP", nullptr, tpMalzonek, dNieznana, jeden, [](const WejscieDrogi& w) { return w.M && w.sp.pit11 > 0; }, false, true, false},
    {K "Pit40A_11A", nullptr, tpMalzonek, dNieznana, kartyPit11A, [](const WejscieDrogi& w) { return w.M; }, false, true, false},
    {K "Pit8C", K "Pit8C_czE", tpMalzonek, dPIT38, kartyPit8C, [](const WejscieDrogi& w) { return w.M; }, false, true, false},
    {K "CelZlozeniaZeznania", nullptr, tpNieznany, dNieznana, jeden, [](const WejscieDrogi& w) { return w.dowolne(); }, false, false, false},
    {K "InformacjeDodatkowe", nullptr, tpNieznany, dPIT36, jeden, [](const WejscieDrogi& w) { return w.p36; }, true, false, false},
    {K "InformacjeDodatkowe", nullptr, tpNieznany, dPIT36L, jeden, [](const WejscieDrogi& w) { return w.p36L || w.p36Ls; }, true, false, false},
    {K "InformacjeDodatkowe", nullptr, tpNieznany, dPIT28, jeden, [](const WejscieDrogi& w) { return w.p28 || w.p28s; }, false, false, false},
    {K "DzialalnoscGospodarcza", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) {
         // Each business answer counts only with the return that carries it: general rules with
         // the joint PIT-36, linear with that person's PIT-36L, recorded lump sum with that
         // person's PIT-28.
         return (w.p36 && w.tp.ogolna) || (w.p36 && w.M && w.sp.ogolna) || (w.p36L && w.tp.liniowa) ||
                (w.p36Ls && w.sp.liniowa) || (w.p28 && w.tp.ewid) || (w.p28s && w.sp.ewid);
     }, true, false, false},
    {K "NajemPrywatny", nullptr, tpNieznany, dPIT28, jeden, [](const WejscieDrogi& w) { return w.p28 || w.p28s; }, false, false, false},
    {K "DzialySpecjalneProdukcjiRolnej", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) {
         // Special agricultural sections ride on the joint PIT-36 or on either person's PIT-36L;
         // PIT-28 never brings this step.
         return (w.p36 && w.tp.rolna) || (w.p36 && w.M && w.sp.rolna) || (w.p36L && w.tp.rolna) ||
                (w.p36Ls && w.sp.rolna);
     }, true, false, false},
    {K "KwotyPrzychodow", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return osiemZrodel(w.tp) || (w.M && osiemZrodel(w.sp)); }, false, false, false},
    {K "KwotyRyczaltu", nullptr, tpPodatnik, dNieznana, jeden, [](const WejscieDrogi& w) { return w.p28; }, false, false, false},
    {K "KwotyRyczaltu", nullptr, tpMalzonek, dNieznana, jeden, [](const WejscieDrogi& w) { return w.p28s; }, false, false, false},
    {K "ZrodlaPrzychodowDzieci", nullptr, tpNieznany, dPIT36, jeden,
     [](const WejscieDrogi& w) { return w.p36 && (w.tp.dzieci || (w.M && w.sp.dzieci)); }, true, false, false},
    {K "UmowyOUnikaniuPodwOpodatk", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) {
         // The double-taxation step needs foreign income of either person and some return other
         // than PIT-37 or PIT-28.
         return (w.p36 || w.p36L || w.p36Ls || w.p38 || w.p38s || w.p39 || w.p39s) && (w.tp.zagr || (w.M && w.sp.zagr));
     }, true, false, false},
    {K "PrzychodyZwolnione", nullptr, tpPodatnik, dPIT36, jeden, [](const WejscieDrogi& w) { return w.p36; }, false, false, false},
    {K "PrzychodyZwolnione", nullptr, tpMalzonek, dPIT36, jeden, [](const WejscieDrogi& w) { return w.p36 && w.M; }, false, false, false},
    {K "PrzychodyZwolnione", nullptr, tpPodatnik, dPIT36L, jeden, [](const WejscieDrogi& w) { return w.p36L; }, false, false, false},
    {K "PrzychodyZwolnione", nullptr, tpMalzonek, dPIT36L, jeden, [](const WejscieDrogi& w) { return w.p36Ls; }, false, false, false},
    {K "PrzychodyZwolnione", nullptr, tpPodatnik, dPIT28, jeden, [](const WejscieDrogi& w) { return w.p28; }, false, false, false},
    {K "PrzychodyZwolnione", nullptr, tpMalzonek, dPIT28, jeden, [](const WejscieDrogi& w) { return w.p28s; }, false, false, false},
    {K "OdliczenieSkladekSpolecznych", nullptr, tpNieznany, dNieznana, jeden, warunekS, false, false, false},
    {K "OdliczenieSkladekZdrowotnych", nullptr, tpNieznany, dNieznana, jeden, warunekS, false, false, false},
    {K "ZrodlaUlgOdliczen", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return w.p36 || w.p37 || w.p28 || w.p28s || w.p36L || w.p36Ls; }, true, false, false},
    {K "InformacjeWOT", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return w.p36 || w.p36L || w.p36Ls; }, true, false, false},
    {K "Odliczenia", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) {
         // PIT-38 brings the deductions step only with PIT-8C forms of that person; e.g. a PIT-38
         // from virtual currencies alone, with pit8C 0, does not.
         return w.p36 || w.p36L || w.p36Ls || w.p28 || w.p28s || (w.p38 && w.tp.pit8C > 0) || (w.p38s && w.sp.pit8C > 0);
     }, false, false, false},
    {K "OdliczenieKosztowBadawczych", nullptr, tpPodatnik, dPIT36, jeden, [](const WejscieDrogi& w) { return w.p36 && w.tp.ogolna; }, false, false, false},
    {K "OdliczenieKosztowBadawczych", nullptr, tpMalzonek, dPIT36, jeden, [](const WejscieDrogi& w) { return w.p36 && w.M && w.sp.ogolna; }, false, false, false},
    {K "OdliczenieKosztowBadawczych", nullptr, tpPodatnik, dPIT36L, jeden, [](const WejscieDrogi& w) { return w.p36L && w.tp.liniowa; }, false, false, false},
    {K "OdliczenieKosztowBadawczych", nullptr, tpMalzonek, dPIT36L, jeden, [](const WejscieDrogi& w) { return w.M && w.p36Ls && w.sp.liniowa; }, false, false, false},
    {K "StawkaPodatkuPit38", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) {
         // The PIT-38 rate step comes for a person with PIT-38 and either PIT-8C forms or sales of
         // virtual currencies.
         return (w.p38 && (w.tp.pit8C > 0 || w.tp.waluty)) || (w.p38s && (w.sp.pit8C > 0 || w.sp.waluty));
     }, false, false, false},
    {K "KwotyZwiekszajacePodstaweOpodatkowania", nullptr, tpNieznany, dNieznana, jeden, warunekD, false, false, false},
    {K "InformacjeDluznicyWierzyciele", nullptr, tpNieznany, dNieznana, jeden, warunekD, false, false, false},
    {K "DoliczeniaDoPodatkuRyczaltu", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return w.p36 || w.p37 || w.p36L || w.p36Ls || w.p28 || w.p28s; }, false, false, false},
    {K "PozostaleDane", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return w.p36 || w.p36L || w.p36Ls || w.p38 || w.p38s || w.p39 || w.p39s; }, true, false, false},
    {K "SumaZaliczek", nullptr, tpNieznany, dNieznana, jeden, [](const WejscieDrogi& w) { return w.p36; }, false, false, false},
    {K "InformacjaDochodyArt45Ust3c", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return w.p36 || w.p37 || w.p36L || w.p36Ls || w.p38 || w.p38s || w.p39 || w.p39s; }, false, false, false},
    {K "FormularzeZgloszeniowe", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return w.p36 || w.p37 || w.p36L || w.p36Ls || w.p28 || w.p28s; }, true, false, false},
    {K "KartaDuzejRodziny", nullptr, tpNieznany, dNieznana, jeden,
     [](const WejscieDrogi& w) { return w.p36 || w.p37 || w.p36L || w.p36Ls || w.p28 || w.p28s || w.p38 || w.p38s; }, true, false, false},
    {K "1ProcPodatku", nullptr, tpNieznany, dPIT36, jeden, [](const WejscieDrogi& w) { return w.p36; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpNieznany, dPIT37, jeden, [](const WejscieDrogi& w) { return w.p37; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpPodatnik, dPIT36L, jeden, [](const WejscieDrogi& w) { return w.p36L; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpMalzonek, dPIT36L, jeden, [](const WejscieDrogi& w) { return w.p36Ls; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpPodatnik, dPIT28, jeden, [](const WejscieDrogi& w) { return w.p28; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpMalzonek, dPIT28, jeden, [](const WejscieDrogi& w) { return w.p28s; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpPodatnik, dPIT38, jeden, [](const WejscieDrogi& w) { return w.p38; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpMalzonek, dPIT38, jeden, [](const WejscieDrogi& w) { return w.p38s; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpPodatnik, dPIT39, jeden, [](const WejscieDrogi& w) { return w.p39; }, false, false, true},
    {K "1ProcPodatku", nullptr, tpMalzonek, dPIT39, jeden, [](const WejscieDrogi& w) { return w.p39s; }, false, false, true},
    {K "Koniec", nullptr, tpNieznany, dNieznana, jeden, [](const WejscieDrogi& w) { return w.dowolne(); }, false, false, false},
};

// Every frame name the road can insert, in the order they are removed.
const char* const kUsuwane[] = {
    K "CelZlozeniaZeznania", K "Pit11", K "KontrolaKosztowUP", K "Pit40A_11A", K "Pit11_czG", K "Pit8C",
    K "Pit8C_czE", K "InformacjeDodatkowe", K "NajemPrywatny", K "PrzychodyZwolnione", K "DzialalnoscGospodarcza",
    K "DzialySpecjalneProdukcjiRolnej", K "KwotyPrzychodow", K "KwotyRyczaltu", K "ZrodlaPrzychodowDzieci",
    K "UmowyOUnikaniuPodwOpodatk", K "OdliczenieSkladekZdrowotnych", K "OdliczenieSkladekSpolecznych",
    K "ZrodlaUlgOdliczen", K "InformacjeWOT", K "Odliczenia", K "OdliczenieKosztowBadawczych", K "StawkaPodatkuPit38",
    K "KwotyZwiekszajacePodstaweOpodatkowania", K "InformacjeDluznicyWierzyciele", K "DoliczeniaDoPodatkuRyczaltu",
    K "SumaZaliczek", K "PozostaleDane", K "InformacjaDochodyArt45Ust3c", K "FormularzeZgloszeniowe",
    K "KartaDuzejRodziny", K "1ProcPodatku", K "Koniec",
};

#undef K

// The method boxes of the taxation-method step and the cells they fill in
// PIT-36 and PIT-37 (after "kom_pit36_" / "kom_pit37_").
struct KomorkaSposobu {
    // Name of the box on the taxation-method step.
    const char* kontrolka;
    // Cell suffix; e.g. "sposob_2" becomes "kom_pit36_sposob_2" and "kom_pit37_sposob_2".
    const char* komorka;
    bool malzonek; // only while the spouse is settled with the taxpayer
};

// Each box is copied into both joint returns; only the last row is skipped without a spouse.
const KomorkaSposobu kSposob[] = {
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_1", "sposob_1", false},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_2", "sposob_2", false},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_3", "sposob_3", false},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_4", "sposob_4", false},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_art29", "sposob_art29", false},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_art29_malz", "sposob_art29_malz", true},
};

} // namespace

// Builds the rest of the guided road from the returns the set holds and the
// answers on the income-source steps; never stopped on.
class TfmKreatorKrokSterujacy_ZrodlaPrzychodowPodsumowanie final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrokSterujacy_ZrodlaPrzychodowPodsumowanie(const KontekstKroku& k) : TwzfmKreatorKrok(k) {}

    QString GetNazwa() override { return QStringLiteral("Podsumowanie źródeł przychodów"); }
    bool GetIsCorrect() override { return false; }

    // The base insertion runs first; then every row of kDroga is tested against one snapshot of
    // the input.
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        const WejscieDrogi w = Wejscie();
        // Card rows hang under this parent; non-card rows pass -1.
        const int rodzic = RodzicKart(*this);
        // The 1.5% rows are inserted as controlling steps only while this option is set; other
        // rows never are.
        const bool ukryte1Proc = Glowna().opcje().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta;
        WstawianieKrokow wstaw(*this, czyRekursywnie);
        for (const WierszDrogi& r : kDroga) {
            if (!r.warunek(w))
                continue;
            const WstawianieKrokow::Opcje opcje{r.karta ? rodzic : -1, r.pod, r.jedenProcent && ukryte1Proc};
            // Rows for tpNieznany use the taxpayer's answers, which only matters for counted rows,
            // all of which name a person.
            const OdpowiedziZrodel& o = r.osoba == tpMalzonek ? w.sp : w.tp;
            // E.g. tp.pit11 = 3 inserts three Pit11 frames numbered 0, 1 and 2; a count of 0
            // inserts none even though the Pit11 row's condition is always true.
            const int ile = r.licznik == kartyPit11    ? o.pit11
                            : r.licznik == kartyPit11A ? o.pit11A
                            : r.licznik == kartyPit8C  ? o.pit8C
                                                       : 1;
            // Each card is followed at once by its pair with the same number: Pit11 0, Pit11_czG
            // 0, Pit11 1, Pit11_czG 1.
            for (int n = 0; n < ile; ++n) {
                wstaw.Wstaw(QLatin1String(r.ramka), r.osoba, r.forma, n, opcje);
                if (r.para)
                    wstaw.Wstaw(QLatin1String(r.para), r.osoba, r.forma, n, opcje);
            }
        }
        return wstaw.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // kUsuwane must name every frame kDroga can insert; a frame added to the road but not to
        // that list would not be removed by this step.
        UsunKroki(*this, kUsuwane);
    }

    // PIT/M of each person whose minor children had income, under PIT-36.
    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        // PIT/M annexes go only on the taxpayer's PIT-36; without it nothing is changed.
        const int pit36 = lista.IndexOf(dPIT36, tpPodatnik);
        if (pit36 >= 0) {
            const WejscieDrogi w = Wejscie();
            // All PIT/M annexes of that return are dropped before the current ones are added, so
            // repeated updates never duplicate them and an unticked children box loses its annex.
            lista.DeleteAnnexesByDeklaracja(pit36, dPITM);
            if (w.tp.dzieci)
                lista.AddAnnex(pit36, dPITM, tpPodatnik, Kreator().EkranObliczen(), 0);
            // The spouse's annex also needs the spouse settled jointly, since sp is empty
            // otherwise.
            if (w.M && w.sp.dzieci)
                lista.AddAnnex(pit36, dPITM, tpMalzonek, Kreator().EkranObliczen(), 0);
        }
        PokazZakladkeDeklaracji(*this);
    }

    // The taxation method into the joint returns.
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        TKreatorLista& lista = Kroki();
        // The taxation-method step is found by name, person tpNieznany, no form and number 0.
        const TwzfmKreatorKrok* sposob =
            lista.GetFrame(lista.IndexOf(QStringLiteral("fmKreatorKrok_SposobOpodatkowania"), tpNieznany, dNieznana, 0));
        // Without that step nothing is copied.
        if (!sposob)
            return;
        const bool M = CzyMalzonekWybrany(*this);
        for (TDeklaracja forma : {dPIT36, dPIT37}) {
            const QString przedrostek = forma == dPIT36 ? QStringLiteral("kom_pit36_") : QStringLiteral("kom_pit37_");
            // The spouse's art29 box is copied only while the spouse is settled with the taxpayer.
            for (const KomorkaSposobu& s : kSposob)
                if (!s.malzonek || M)
                    PrzepiszKontrolke(*this, sposob->Kontrolka<QWidget>(QLatin1String(s.kontrolka)), forma, tpPodatnik,
                                      przedrostek + QLatin1String(s.komorka));
        }
    }

private:
    WejscieDrogi Wejscie() const
    {
        WejscieDrogi w;
        w.p36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        w.p37 = JestZeznanie(*this, dPIT37, tpPodatnik);
        w.p36L = JestZeznanie(*this, dPIT36L, tpPodatnik);
        w.p36Ls = JestZeznanie(*this, dPIT36L, tpMalzonek);
        w.p28 = JestZeznanie(*this, dPIT28, tpPodatnik);
        w.p28s = JestZeznanie(*this, dPIT28, tpMalzonek);
        w.p38 = JestZeznanie(*this, dPIT38, tpPodatnik);
        w.p38s = JestZeznanie(*this, dPIT38, tpMalzonek);
        w.p39 = JestZeznanie(*this, dPIT39, tpPodatnik);
        w.p39s = JestZeznanie(*this, dPIT39, tpMalzonek);
        // M decides whether the spouse's answers are read at all.
        w.M = CzyMalzonekWybrany(*this);
        w.tp = OdczytajZrodla(KrokZrodel(*this, tpPodatnik));
        // Without M, sp keeps its defaults, so no spouse row of the road can hold on its answers.
        if (w.M)
            w.sp = OdczytajZrodla(KrokZrodel(*this, tpMalzonek));
        return w;
    }
};

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrokSterujacy_ZrodlaPrzychodowPodsumowanie)
