// Rules of the attachments ORD-ZU, PIT/B, PIT/MIT, PIT/D and PIT-2K.

#include "checker/reguly.h"

#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"

#include <algorithm>

namespace davevo {

namespace {

// A partnership tax number that is given but shorter than ten characters.
Warunek krotkiNIP()
{
    // The condition reads the rule's own cell, so one condition serves both partnerships. An empty
    // number passes, 9 characters are flagged, and 10 or more pass.
    return [](Ocena& o) {
        const QString nip = o.st(o.komorka());
        return !nip.isEmpty() && nip.size() < 10;
    };
}

// Revenue or cost of a partnership given without its name.
Warunek spolkaBezNazwy(int n)
{
    return [n](Ocena& o) {
        // For n = 2 the prefix is "kom_pitB_spolka_2_", which gives the przychod, koszt and nazwa
        // cells of that row.
        const QString s = QStringLiteral("kom_pitB_spolka_%1_").arg(n);
        // Only amounts above 0 count, so a negative revenue or cost on its own does not ask for
        // the name.
        return (o.f(s + "przychod") > 0 || o.f(s + "koszt") > 0) && o.s(s + "nazwa").isEmpty();
    };
}

// A named partnership with no revenue.
Warunek spolkaBezPrzychodu(int n)
{
    return [n](Ocena& o) {
        const QString s = QStringLiteral("kom_pitB_spolka_%1_").arg(n);
        // The revenue must be exactly 0 to be flagged; a negative revenue passes here.
        return !o.s(s + "nazwa").isEmpty() && o.f(s + "przychod") == 0;
    };
}

// The part of position 7 that the three 0% reliefs of the main form could
// still exempt, in the active-forms method only; 0 when nothing.
double DodatkoweZwolnieniePITB(const Ocena& o)
{
    // Outside the active-forms method the result is 0, so the notice that tests it for above 0
    // never fires.
    if (o.metoda() != kmAktywna)
        return 0.0;
    TVXTReport& glowny = o.glowny();
    const QString pitB = QStringLiteral("PIT/B");
    // Adds the two zwolnione _POMOC cells that the annex list sums under PIT/B for the given
    // person tag. The total is taken off what the main form allows.
    auto wykorzystane = [&](int osoba) {
        const TVXTAnnexList& lista = glowny.AnnexList();
        return lista.SumCellByNameFloat(pitB, QStringLiteral("kom_pitB_spolki_przychod_podatnik_spolka_zwolnione_1_POMOC"),
                                        osoba, nullptr)
            + lista.SumCellByNameFloat(pitB, QStringLiteral("kom_pitB_spolki_przychod_podatnik_spolka_zwolnione_2_POMOC"),
                                       osoba, nullptr);
    };
    // The attachment's TypeTag selects whose exemption is compared. On PIT-36, only the payer and
    // spouse tags set a value.
    const int osoba = o.raport().TypeTag;
    // Stays 0 for any other main form, and a room of 0 makes the result 0.
    double miejsce = 0.0;
    // On PIT-36L the three relief revenues are added whatever the person tag.
    if (glowny.ReportName == QLatin1String("PIT-36L")) {
        miejsce = o.fGlowny(QStringLiteral("kom_pit36L_ulga_powrot_przychod"))
            + o.fGlowny(QStringLiteral("kom_pit36L_ulga_4plus_przychod"))
            + o.fGlowny(QStringLiteral("kom_pit36L_ulga_senior_przychod")) - wykorzystane(osoba);
    } else if (glowny.ReportName == QLatin1String("PIT-36")) {
        if (osoba == tpPodatnik)
            miejsce = o.fGlowny(QStringLiteral("kom_pit36_zwolnione_pozarolnicza")) - wykorzystane(tpPodatnik);
        else if (osoba == tpMalzonek)
            miejsce = o.fGlowny(QStringLiteral("kom_pit36_zwolnione_pozarolnicza_malz")) - wykorzystane(tpMalzonek);
    }
    // Trace: room 30000 with revenue 12000 gives 12000, and room 5000 gives 5000. A room at or
    // below 0, or a revenue of 0, gives 0.
    const double przychod = o.f(QStringLiteral("kom_pitB_dzial_1_przychod"));
    if (miejsce > 0 && przychod > 0)
        return std::min(przychod, miejsce);
    return 0.0;
}

// Message texts shared by several rows of the PIT/B table.
const char* const KwotaZerowa = "Kwota w pozycji jest zerowa. Skontroluj ją lub pomiń tą informację.";
const char* const WypelnijNazwe = "Jeśli wypełniłeś poz. 14 lub 16, wypełnij również poz. 11";
const char* const NIPZaKrotki = "NIP jest za krótki.";

} // namespace

const TabelaRegul& RegulyORDZU()
{
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 13", "kom_ordzu_tresc", mkError, pusta(), "Treść uzasadnienia korekty nie może być pusta"},
        }},
    };
    return t;
}

const TabelaRegul& RegulyPITB()
{
    // The second group runs only when its condition holds, and its rules are notices rather than
    // errors.
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pitB_NIP_podatnik", mkError, pustaPoObcieciu(), P},
            {"%s poz. 3", "kom_pitB_ile_zalacznikow", mkError, zeroInt(), P},
            {"%s poz. 4", "kom_pitB_nazwisko_podatnik", mkError, pustaPoObcieciu(), P},
            {"%s poz. 5", "kom_pitB_imie_podatnik", mkError, pustaPoObcieciu(), P},
            {"%s poz. C.1 13", "kom_pitB_spolka_1_nip", mkError, krotkiNIP(), NIPZaKrotki},
            {"%s poz. C.1 11", "kom_pitB_spolka_1_nazwa", mkError, spolkaBezNazwy(1), WypelnijNazwe},
            {"%s poz. C.2 13", "kom_pitB_spolka_2_nip", mkError, krotkiNIP(), NIPZaKrotki},
            {"%s poz. C.2 11", "kom_pitB_spolka_2_nazwa", mkError, spolkaBezNazwy(2), WypelnijNazwe},
        }},
        {bezBleduZalacznika(), {
            {"%s poz. 7", "kom_pitB_dzial_1_przychod", mkInfo, zero(), KwotaZerowa},
            {"%s poz. 7", "kom_pitB_dzial_1_przychod", mkInfo,
             [](Ocena& o) { return DodatkoweZwolnieniePITB(o) > 0; },
             [](const Ocena& o) {
                 // The text computes the amount again instead of taking it from the condition.
                 return QStringLiteral("Istnieje możliwość dodatkowego zwolnienia od podatku części przychodów. "
                                       "Dodatkowa kwota możliwa do zwolnienia to: ")
                     + KwotaZSeparatorami(DodatkoweZwolnieniePITB(o)) + QStringLiteral(" zł. ")
                     + QStringLiteral("Należy tą kwotę odjąć z poz. 7 PIT-B.");
             }},
            {"%s poz. C.1 14", "kom_pitB_spolka_1_przychod", mkInfo, spolkaBezPrzychodu(1), KwotaZerowa},
            {"%s poz. C.2 14", "kom_pitB_spolka_2_przychod", mkInfo, spolkaBezPrzychodu(2), KwotaZerowa},
        }},
    };
    return t;
}

const TabelaRegul& RegulyPITMIT()
{
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pitMIT_NIP_PESEL_podatnik", mkError, pusta(), P},
            {"%s poz. 6", "kom_pitMIT_nazwisko_podatnik", mkError, pusta(), P},
            {"%s poz. 7", "kom_pitMIT_imie_podatnik", mkError, pusta(), P},
            {"%s poz. 8", "kom_pitMIT_data_ur_podatnik", mkError, bezDaty(), P},
            {"%s poz. 9", "kom_pitMIT_srodek1_nazwa_srodka_trwalego", mkError, pusta(), P},
        }},
    };
    return t;
}

const TabelaRegul& RegulyPITD()
{
    // Poz. 2 gets two rules: one asks for the spouse's number, the other compares it with the
    // payer's.
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pitD_NIP_PESEL_podatnik", mkError, pusta(), P},
            {"%s poz. 4", "kom_pitD_nazwisko_podatnik", mkError, pusta(), P},
            {"%s poz. 5", "kom_pitD_imie_podatnik", mkError, pusta(), P},
            {"%s poz. 6", "kom_pitD_data_ur_podatnik", mkError, bezDaty(), P},
            {"%s poz. 2", "kom_pitD_NIP_PESEL_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 7", "kom_pitD_nazwisko_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 8", "kom_pitD_imie_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 9", "kom_pitD_data_ur_malzonek", mkError, gdyMalzonek(bezDaty()), P},
            {"%s poz. 2", "kom_pitD_NIP_PESEL_malzonek", mkError, takiSamNumer("kom_pitD_NIP_PESEL_podatnik"),
             TakiSamNumerMalzonka},
            {"%s poz. 17 i 18", "kom_pitD_prawa_nabyte_rodzaj", mkError,
             [](Ocena& o) {
                 return NiepelnaGrupa(o.s("kom_pitD_prawa_nabyte_rodzaj"), {o.f("kom_pitD_prawa_nabyte_kwota1")});
             },
             W},
        }},
    };
    return t;
}

const TabelaRegul& RegulyPIT2K()
{
    const char* const KwotaNieZero = "Kwota nie może być równa zero.";
    // A year of 0 is below every bound, so it is flagged by poz. 12, 13 and 14 alike. Poz. 14
    // accepts 2002 to 2006, so 2007 fails. Poz. 11 equal to poz. 10 passes, and only a larger
    // amount is flagged.
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pit2K_NIP_PESEL_podatnik", mkError, pusta(), P},
            {"%s poz. 3", "kom_pit2K_nazwisko_podatnik", mkError, pusta(), P},
            {"%s poz. 4", "kom_pit2K_imie_podatnik", mkError, pusta(), P},
            {"%s poz. 5", "kom_pit2K_data_ur_podatnik", mkError, bezDaty(), P},
            {"%s poz. 2", "kom_pit2K_NIP_PESEL_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 6", "kom_pit2K_nazwisko_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 7", "kom_pit2K_imie_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 8", "kom_pit2K_data_ur_malzonek", mkError, gdyMalzonek(bezDaty()), P},
            {"%s poz. 2", "kom_pit2K_NIP_PESEL_malzonek", mkError, takiSamNumer("kom_pit2K_NIP_PESEL_podatnik"),
             TakiSamNumerMalzonka},
            {"%s poz. 9", "kom_pit2K_rodz_inwest_budowa", mkError,
             [](Ocena& o) {
                 // Flagged when none of the four investment kinds is ticked; any one box is
                 // enough.
                 return !o.b("kom_pit2K_rodz_inwest_budowa") && !o.b("kom_pit2K_rodz_inwest_wniesienie")
                     && !o.b("kom_pit2K_rodz_inwest_zakup") && !o.b("kom_pit2K_rodz_inwest_nadbudowa");
             },
             "Proszę zaznaczyć rodzaj inwestycji."},
            {"%s poz. 10", "kom_pit2K_kwota1", mkError, zero(), KwotaNieZero},
            {"%s poz. 11", "kom_pit2K_kwota2", mkError, zero(), KwotaNieZero},
            {"%s poz. 15", "kom_pit2K_kwota3", mkError, zero(), KwotaNieZero},
            {"%s poz. 11", "kom_pit2K_kwota2", mkError,
             [](Ocena& o) { return o.f("kom_pit2K_kwota2") > o.f("kom_pit2K_kwota1"); },
             "Kwota w poz. 11 nie może być większa niż kwota w poz. 10"},
            {"%s poz. 12", "kom_pit2K_rok1", mkError, [](Ocena& o) { return o.i("kom_pit2K_rok1") < 1990; },
             QStringLiteral("Rok w polu 12 nie może być wczesniejszy niż ") + "1990" + "."},
            {"%s poz. 13", "kom_pit2K_rok2", mkError, [](Ocena& o) { return o.i("kom_pit2K_rok2") < 2002; },
             QStringLiteral("Rok w polu 13 nie może być wczesniejszy niż ") + "2002" + "."},
            {"%s poz. 14", "kom_pit2K_rok3", mkError,
             [](Ocena& o) { return o.i("kom_pit2K_rok3") < 2002 || o.i("kom_pit2K_rok3") > 2006; },
             QStringLiteral("Rok w polu 14 musi się mieścić w przedziale od ") + "2002" + " do " + "2006"
                 + " włącznie."},
        }},
    };
    return t;
}

} // namespace davevo
