/*
 * These fixtures fill every business and special attachment of the PIT-36, PIT-36L and PIT-28
 * returns as a taxpayer would, each with a full set of optional positions. Each filler opens an
 * attachment copy on the given report through annex, with the person and copy number it is given,
 * and writes its cells under a fixed key prefix. The person cells come from osobaWg through
 * osobaZal. Most totals equal the sums or shares of the rows they summarise. RodzajeDzialalnosci
 * maps each attachment kind to its filler and says whether the writer gathers a person's copies.
 * dolaczZalaczniki walks a form's list of kinds through that table to attach the copies a test or
 * benchmark needs.
 */
#pragma once

// The business and special attachments filled as a taxpayer files them, with
// every optional position a form can carry: the maximal fixtures the writer
// tests validate against the ministry's schemas, and the attachments a whole
// PIT-36, PIT-36L or PIT-28 carries in the tests and the benchmark.

#include "tests/edeclaration/edek_fixture.h"

namespace davevo::test {

// Who a copy belongs to: the taxpayer or the spouse of a joint return.
struct OsobaZalacznika {
    // The identifiers are strings as a user would type them, the tax number with dashes.
    const char* nip;
    const char* pesel;
    const char* imie;
    const char* nazwisko;
    QDate ur;
};
// tpMalzonek gives the spouse. Any other value gives the taxpayer, so only the spouse needs to be
// asked for explicitly.
inline OsobaZalacznika osobaWg(int osoba)
{
    if (osoba == tpMalzonek)
        return {"987-654-32-10", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1)};
    return {"123-456-32-18", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17)};
}

// The four person cells of an attachment: identifier, first name, surname,
// birth date, each the stem + item + `przyrostek`.
inline void osobaZal(FakeReport& z, const QString& r, const char* id, const QString& przyrostek, int osoba,
                     bool pesel = false)
{
    const OsobaZalacznika o = osobaWg(osoba);
    // The cell names are stem, item and suffix; with the suffix _podatnik the first name is
    // kom_pitB_imie_podatnik. Every call also sets the year 2025 under the stem.
    z.set(r + id + przyrostek, pesel ? o.pesel : o.nip).set(r + "imie" + przyrostek, o.imie)
        .set(r + "nazwisko" + przyrostek, o.nazwisko).set(r + "data_ur" + przyrostek, o.ur).set(r + "rok", 2025);
}

// PIT/B: own business, two partnerships (the second at a loss, without a tax
// number), the totals and a suspension; a later copy holds one partnership.
inline FakeReport& pitB(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    // Copies after the first return straight after one partnership. Only copy 0 carries the own
    // business, the second partnership and the totals.
    const QString R = QStringLiteral("kom_pitB_");
    FakeReport& b = f.annex(dPITB, osoba, numer);
    osobaZal(b, R, "NIP", "_podatnik", osoba);
    if (numer > 0) {
        // The partnership name carries the copy number, so the copies of one person stay
        // distinguishable. The taxpayer's figures are 25% of the partnership's: 40000 gives 10000.
        b.set(R + "spolka_1_nazwa", QStringLiteral("Spółka %1 sp.j.").arg(numer)).set(R + "spolka_1_udzial", 25.0)
            .set(R + "spolka_1_nip", "526-025-02-74").set(R + "spolka_1_przychod", 40000.0)
            .set(R + "spolka_1_przychod_podatnik", 10000.0).set(R + "spolka_1_koszt", 20000.0)
            .set(R + "spolka_1_koszt_podatnik", 5000.0).set(R + "spolka_1_dochod", 20000.0)
            .set(R + "spolka_1_dochod_podatnik", 5000.0);
        return b;
    }
    // The taxpayer's revenue is 210000: the business's 100000, plus half of the first
    // partnership's 200000, plus a third of the second's 30000. Costs are 40000 + 60000 + 20000 =
    // 120000, which leaves an income of 90000.
    b.set(R + "dzial_1_przychod", 100000.0).set(R + "dzial_1_koszt", 40000.0).set(R + "dzial_1_dochod", 60000.0);
    b.set(R + "spolka_1_nazwa", "Kowalski i Wspólnicy sp.j.").set(R + "spolka_1_udzial", 50.0)
        .set(R + "spolka_1_nip", "526-025-02-74").set(R + "spolka_1_przychod", 200000.0)
        .set(R + "spolka_1_przychod_podatnik", 100000.0).set(R + "spolka_1_koszt", 120000.0)
        .set(R + "spolka_1_koszt_podatnik", 60000.0).set(R + "spolka_1_dochod", 80000.0)
        .set(R + "spolka_1_dochod_podatnik", 40000.0);
    // The second partnership has no tax number and ends at a loss. Revenue of 30000 against costs
    // of 60000 gives a loss of 30000, of which the taxpayer's third is 10000.
    b.set(R + "spolka_2_nazwa", "Nowak Bracia s.c.").set(R + "spolka_2_udzial", 33.333333)
        .set(R + "spolka_2_przychod", 30000.0).set(R + "spolka_2_przychod_podatnik", 10000.0)
        .set(R + "spolka_2_koszt", 60000.0).set(R + "spolka_2_koszt_podatnik", 20000.0)
        .set(R + "spolka_2_strata", 30000.0).set(R + "spolka_2_strata_podatnik", 10000.0);
    // dochod_po_doliczeniu is 90000 less the 1000 set for prawa_wlasnosci_art30ca_ust1, that is
    // 89000. The suspension text carries a CRLF.
    b.set(R + "przychod", 210000.0).set(R + "koszt", 120000.0).set(R + "dochod", 90000.0)
        .set(R + "prawa_wlasnosci_art30ca_ust1", 1000.0).set(R + "strata_po_zmniejszeniu", 0.0)
        .set(R + "dochod_podlegajacy_doliczeniu", 0.0).set(R + "dochod_po_doliczeniu", 89000.0)
        .set(R + "przychody_razem", 210000.0).set(R + "zawieszone_przychody", 5000.0)
        .set(R + "zbycie_majatku_przychody", 2000.0).set(R + "koszty_razem", 120000.0)
        .set(R + "zawieszone_koszty", 1000.0).set(R + "zbycie_majatku_koszty", 500.0)
        .set(R + "nieodliczone_skladki", 300.0).set(R + "dochod_razem", 90000.0)
        .set(R + "zawieszenie", "Działalność zawieszona\r\nod 1 lipca do 30 września 2025.");
    return b;
}

// PIT/M: a minor child's property rights and other income in both sections.
inline FakeReport& pitM(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitM_");
    FakeReport& m = f.annex(dPITM, osoba, numer);
    // PIT/M takes the PESEL, not the tax number, as the identifier.
    osobaZal(m, R, "NIP_PESEL", "_podatnik", osoba, true);
    // The totals add up. Revenue 5000 + 1000 = 6000, and income 2500 + 1000 = 3500. The advance of
    // 123.60 appears as a whole 124 in the total. The overall income of 5000 is 3500 plus half of
    // section 2's 3000. The overall advance of 274 is 124 plus half of 300.
    m.set(R + "prawa_przychod", 5000.0).set(R + "prawa_koszt", 2500.0).set(R + "prawa_dochod", 2500.0)
        .set(R + "prawa_zaliczka", 123.60).set(R + "inne_przychod", 1000.0).set(R + "inne_dochod", 1000.0)
        .set(R + "suma_przychod", 6000.0).set(R + "suma_koszt", 2500.0).set(R + "suma_dochod", 3500.0)
        .set(R + "suma_zaliczka", 124.0).set(R + "prawa_przychod_2", 4000.0).set(R + "prawa_koszt_2", 1000.0)
        .set(R + "prawa_dochod_2", 3000.0).set(R + "prawa_zaliczka_2", 300.0).set(R + "suma_przychod_2", 4000.0)
        .set(R + "suma_koszt_2", 1000.0).set(R + "suma_dochod_2", 3000.0).set(R + "suma_dochod_2_pol", 1500.0)
        .set(R + "suma_zaliczka_2", 300.0).set(R + "suma_zaliczka_2_pol", 150.0).set(R + "dochod", 5000.0)
        .set(R + "zaliczka", 274.0);
    return m;
}

// PIT/Z: every part with the exemption's year and an income to add.
inline FakeReport& pitZ(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitZ_");
    FakeReport& z = f.annex(dPITZ, osoba, numer);
    osobaZal(z, R, "NIP", "_podatnik", osoba);
    // Derives each row's income from its revenue and cost, so the three cells of a row always
    // agree. Row b2, for example, gives 70000 − 30000 = 40000.
    const auto wiersz = [&](const char* s, double przychod, double koszt) {
        z.set(R + "przych_" + s, przychod).set(R + "koszt_" + s, koszt).set(R + "dochod_" + s, przychod - koszt);
    };
    wiersz("b1", 100000.0, 40000.0);
    wiersz("b2", 70000.0, 30000.0);
    wiersz("b3", 30000.0, 10000.0);
    wiersz("b4", 100000.0, 40000.0);
    wiersz("c1", 100000.0, 40000.0);
    // Sets the exemption's year and amount, and an income of 500 to add to the rows.
    z.set(R + "dochod_zwoln_b4", 20000.0).set(R + "wlasnosc_intelektualna", 0.0)
        .set(R + "dochod_podlegajacy_doliczeniu", 500.0).set(R + "dochod_po_doliczeniu", 500.0)
        .set(R + "rok_zwolnienia_art44_ust7a", 2021).set(R + "kwota_zwolnienia_art44_ust7a", 20000.0)
        .set(R + "dochod_dolicz", 500.0).set(R + "dochod", 40500.0).set(R + "przych_lacznie", 100000.0)
        .set(R + "koszt_lacznie", 40000.0).set(R + "dochod_lacznie", 60000.0);
    return z;
}

// PIT/BR: a research centre's status, costs, the earlier years' costs, a
// partnership, both kinds of research and two scientific units a copy.
inline FakeReport& pitBR(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitBR_");
    FakeReport& b = f.annex(dPITBR, osoba, numer);
    osobaZal(b, R, "NIP", "_podatnik", osoba);
    // The "kom_pitbr_" keys are written as literals, in a different case from R, and stay spelled
    // exactly as they are. The costs chain together: 5000 + 700 = 5700, and 10000 + 5700 = 15700.
    // The earlier years add 3000 + 400 + 1000, which gives 20100.
    b.set(R + "status_art17_tak", true).set(R + "status_centrum_od", QDate(2025, 1, 1))
        .set(R + "status_centrum_do", QDate(2025, 12, 31)).set("kom_pitbr_micro_1", true)
        .set(R + "koszty_kwa_26eust2pkt1_centrum_nie", 10000.0).set(R + "koszty_kwa_26eust2pkt1_centrum", 5000.0)
        .set(R + "koszty_kwa_26eust3_centrum", 700.0).set(R + "koszty_kwa_razem_centrum_nie", 10000.0)
        .set(R + "koszty_kwa_razem_centrum", 5700.0).set(R + "razem_dodatkowe_odliczenia", 0.0)
        .set(R + "laczna_kwota_art26eust7pkt3", 15700.0)
        .set(R + "koszty_kwa_nieodl_art26eust8_13_30_rok_1", 2022).set(R + "koszty_kwa_nieodl_art26eust8_13_30_1", 3000.0)
        .set(R + "koszty_kwa_nieodl_art26eust8_13_30_rok_3", 2023).set(R + "koszty_kwa_nieodl_art26eust8_13_30_3", 400.0)
        .set(R + "koszty_kwa_nieodl_art26eust8_33_30_rok_1", 2024).set(R + "koszty_kwa_nieodl_art26eust8_33_36_1", 1000.0)
        .set(R + "laczna_kwota_podlegajaca_odliczeniu", 20100.0).set(R + "kwota_kosztow_kwa_do_odliczenia", 20100.0)
        .set(R + "kwota_przyslugujaca_podatnikowi", 20100.0).set(R + "kwota_odliczen_prace_rozwojowe", 20100.0)
        .set(R + "nazwa_spolki", "Badania i Rozwój sp.j.").set(R + "nip_spolki", "526-025-02-74")
        .set(R + "maikroprzedsiebiorca_spolki_tak", true).set(R + "kwota_odliczen_prace_rozwojowe_spolki", 800.0)
        .set("kom_pitbr_badania_naukowe_1", true).set("kom_pitbr_rodzaj_badan_1", true)
        .set("kom_pitbr_rodzaj_badan_2", true);
    // Scientific unit 1 has a full Polish address. Unit 3 is abroad and has only a country,
    // written in lowercase, and a town. Slot 2 stays empty. numer + 1 in the names makes each
    // copy's units differ.
    b.set("kom_pitbr_nazwa_jn_1", QStringLiteral("Politechnika %1").arg(numer + 1)).set("kom_pitbr_kraj_jn_1", "Polska")
        .set("kom_pitbr_wojew_jn_1", "MAZOWIECKIE").set("kom_pitbr_powiat_jn_1", "WARSZAWA")
        .set("kom_pitbr_gmina_jn_1", "WARSZAWA").set("kom_pitbr_ulica_jn_1", "PL. POLITECHNIKI")
        .set("kom_pitbr_nrdomu_jn_1", "1").set("kom_pitbr_nrlokalu_jn_1", "2").set("kom_pitbr_miasto_jn_1", "WARSZAWA")
        .set("kom_pitbr_kod_poczt_jn_1", "00-661");
    b.set("kom_pitbr_nazwa_jn_3", QStringLiteral("Universität %1").arg(numer + 1)).set("kom_pitbr_kraj_jn_3", "niemcy")
        .set("kom_pitbr_miasto_jn_3", "BERLIN");
    return b;
}

// PIT/DS: a branch run alone and one run jointly a copy.
inline FakeReport& pitDS(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitDS_");
    FakeReport& d = f.annex(dPITDS, osoba, numer);
    osobaZal(d, R, "NIP", "_podatnik", osoba);
    // The branch run alone has income 50000 − 20000 = 30000. The joint branch has the whole
    // figures in the _l_ cells and the 50% share in the _p_ cells. The totals add the alone row to
    // the share: 50000 + 40000 = 90000.
    d.set(R + "adres_dspr_sam_1", QStringLiteral("Nowa Wieś %1").arg(numer + 5)).set(R + "rodzaj_dspr_sam_1", "Uprawy w szklarniach")
        .set(R + "numer_dspr_sam_1", "01").set(R + "rozmiar_dspr_sam_1", 1200).set(R + "przychod_dspr_sam_1", 50000.0)
        .set(R + "koszt_dspr_sam_1", 20000.0).set(R + "dochodstrata_dspr_sam_1", 30000.0);
    d.set(R + "adres_dspr_spo_1", "Stara Wieś 1").set(R + "rodzaj_dspr_spo_1", "Fermy drobiu")
        .set(R + "numer_dspr_spo_1", "21").set(R + "rozmiar_dspr_spo_1", 500).set(R + "udzial_dspr_spo_1", 50.0)
        .set(R + "przychod_l_dspr_spo_1", 80000.0).set(R + "przychod_p_dspr_spo_1", 40000.0)
        .set(R + "koszt_l_dspr_spo_1", 40000.0).set(R + "koszt_p_dspr_spo_1", 20000.0)
        .set(R + "dochodstrata_l_dspr_spo_1", 40000.0).set(R + "dochodstrata_p_dspr_spo_1", 20000.0);
    d.set(R + "przych_lacznie", 90000.0).set(R + "koszt_lacznie", 40000.0).set(R + "dochod_lacznie", 50000.0);
    return d;
}

// PIT/SE: a permit of a zone with its aid, the income per permit, a revoked
// decision and the research costs.
inline FakeReport& pitSE(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitSE_");
    FakeReport& s = f.annex(dPITSE, osoba, numer);
    // An empty suffix makes the identifier key kom_pitSE_NIP.
    osobaZal(s, R, "NIP", "", osoba);
    // The permit number differs per copy: copy 0 gets ZEZW/1/2019. The same number is reused in
    // the aid and research cost cells so that they refer back to this permit.
    const QString nr = QStringLiteral("ZEZW/%1/2019").arg(numer + 1);
    s.set(R + "decyzja_numer_1", nr).set(R + "decyzja_data_1", QDate(2023, 3, 1))
        .set(R + "data_rozpoczecia_dzialalnosci_1", QDate(2023, 4, 1)).set(R + "nazwa_spolki_1", "Strefa sp.j.")
        .set(R + "nip_spolki_1", "526-025-02-74").set(R + "udzial_spolki_1", 50.0)
        .set(R + "pomoc_maksymalna_wartosc_1", 100000.0).set(R + "pomoc_maksymalna_zdyskontowana_1", 90000.0)
        .set(R + "pomoc_udzielona_wartosc_1", 20000.0).set(R + "pomoc_udzielona_zdyskontowana_1", 18000.0);
    s.set(R + "zezwolenia_przychody", 50000.0).set(R + "zezwolenia_koszty", 30000.0)
        .set(R + "zezwolenia_dochod", 20000.0).set(R + "zezwolenia_intelektualnej", 100.0)
        .set(R + "razem_dochod_podlegajacy_zwolnieniu", 20000.0);
    s.set(R + "pomoc_nr_zezwolenia_1", nr).set(R + "pomoc_data_zezwolenia_1", QDate(2023, 3, 1))
        .set(R + "pomoc_dochod_1", 20000.0).set(R + "pomoc_nazwisko_1", "Strefa sp.j.")
        .set(R + "pomoc_nip_1", "526-025-02-74");
    // The total unpaid tax grows with the copy: 500 for copy 0 and 1000 for copy 1.
    s.set(R + "cofniete_nr_decyzji_1", QStringLiteral("DEC/%1/2024").arg(numer + 1))
        .set(R + "cofniete_data_decyzji_1", QDate(2024, 6, 1)).set(R + "cofniete_podatek_niezaplacony_1", 500.0)
        .set(R + "cofniete_podatek_zaplacony_1", 100.0).set(R + "cofniete_podatek_razem", 500.0 * (numer + 1));
    s.set(R + "koszty_kwalifikowane", 2000.0).set(R + "koszty_kwalifikowane_zezwolenie", nr);
    return s;
}

// PIT/IP: rights of two kinds, the qualified income, the 20% year and an
// income to add.
inline FakeReport& pitIP(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitIP_");
    FakeReport& p = f.annex(dPITIP, osoba, numer);
    osobaZal(p, R, "NIP_PESEL", "", osoba);
    // Income is 50000 − 10000 = 40000. Adding the 1200 to be added gives the tax base of 41200,
    // and the computed tax of 2060 is 5% of it.
    p.set(R + "kwalifikowane_prawo_patent", 3).set(R + "kwalifikowane_prawo_autorskie_prawo", 1)
        .set(R + "kwalifikowany_dochod", true).set(R + "przychody_z_kwalifikowanych_praw", 50000.0)
        .set(R + "_koszty_z_kwalifikowanych_praw", 10000.0).set(R + "dochody_z_kwalifikowanych_praw", 40000.0)
        .set(R + "kwalifikowany_dochod_art30ca_ust4", 40000.0).set(R + "dochod_z_kwalifikowanych_praw_art30ca_ust1", 40000.0)
        .set(R + "20procent_rok", 2021).set(R + "20procent_kwota", 5000.0)
        .set(R + "dochod_podlegajacy_doliczeniu", 1200.0).set(R + "strata_z_kwalifikowanych_praw_po_doliczeniu", 300.0)
        .set(R + "podstawa_opodatkowania_przed_G", 41200.0).set(R + "zobowiazania_art26i_ust2_pkt_2", 0.0)
        .set(R + "podstawa_opodatkowania_po_G", 41200.0).set(R + "obliczony_podatek", 2060.0)
        .set(R + "obliczony_podatek_po_odliczeniach", 2060.0);
    return p;
}

// PIT/PM: assets moved abroad, one back already, one still away.
inline FakeReport& pitPM(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitPM_");
    FakeReport& p = f.annex(dPITPM, osoba, numer);
    osobaZal(p, R, "NIP_PESEL", "", osoba);
    // Fills rows 1 and 3 and leaves row 2 empty. Only row 1 has a return date; row 3 is still
    // abroad.
    p.set(R + "kraj_1", "Niemcy").set(R + "kod_kraj_1", "DE").set(R + "rodzaj_skladnika_majatku_1", "Koparka")
        .set(R + "data_przeniesienia_1", QDate(2025, 3, 1)).set(R + "wartrosc_rynkowa_1", 1234.56)
        .set(R + "data_powrotu_1", QDate(2025, 6, 1)).set(R + "przewidywany_termin_powrotu_1", QDate(2025, 6, 1));
    p.set(R + "kraj_3", "Republika Czeska").set(R + "kod_kraj_3", "CZ").set(R + "rodzaj_skladnika_majatku_3", "Dźwig")
        .set(R + "data_przeniesienia_3", QDate(2025, 9, 1)).set(R + "wartrosc_rynkowa_3", 80000.0);
    return p;
}

// PIT/NZI: assets valued in another member state, both answers of a pair.
inline FakeReport& pitNZI(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitNZI_");
    FakeReport& n = f.annex(dPITNZI, osoba, numer);
    osobaZal(n, R, "NIP_PESEL", "", osoba);
    n.set(R + "kraj", "Niemcy").set(R + "kod_kraju", "DE");
    // Pair 1 answers tak to both questions. Pair 2 answers nie to both and gives a method whose
    // text carries a CRLF.
    n.set(R + "rodzaj_skladnika_1", "Licencja").set(R + "wartosc_skladnika_1", 5000.0)
        .set(R + "wartosc_okreslona_tak_1", true).set(R + "wartosc_potwierdzona_tak_1", true);
    n.set(R + "rodzaj_skladnika_2", "Znak towarowy").set(R + "wartosc_skladnika_2", 7000.0)
        .set(R + "wartosc_okreslona_nie_2", true).set(R + "metoda_2", "Wycena\r\nrzeczoznawcy")
        .set(R + "wartosc_potwierdzona_nie_2", true);
    return n;
}

// PIT/MIT: two fixed assets and the tax bases of the months with one.
inline FakeReport& pitMIT(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitMIT_");
    FakeReport& m = f.annex(dPITMIT, osoba, numer);
    osobaZal(m, R, "NIP_PESEL", "_podatnik", osoba, true);
    m.set(R + "srodek1_nazwa_srodka_trwalego", "Hala produkcyjna").set(R + "srodek1_liczba", 1)
        .set(R + "srodek3_nazwa_srodka_trwalego", "Samochód ciężarowy").set(R + "srodek3_liczba", 2);
    // k % 4 is zero in months 4, 8 and 12, so those months get 0. Every other month gets 1000·k:
    // month 3 gets 3000, month 11 gets 11000.
    for (int k = 1; k <= 12; ++k)
        m.set(R + QStringLiteral("podstawa_opodatkowania_%1").arg(k), k % 4 ? 1000 * k : 0);
    return m;
}

// PIT/WOT: a small enterprise employing two soldiers, one the whole year.
inline FakeReport& pitWOT(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitWOT_");
    FakeReport& w = f.annex(dPITWOT, osoba, numer);
    osobaZal(w, R, "NIP", "", osoba);
    w.set(R + "podatnik_2_maly", true);
    // Soldier 1 is employed the whole year. Soldier 2 is employed part of the year, over six
    // calendar months.
    w.set(R + "zolnierz_PESEL_1", "90010112345").set(R + "zolnierz_zatr_lata_1", 2).set(R + "zolnierz_zatr_miesiace_1", 3)
        .set(R + "zolnierz_zatr_caly_rok_1", true).set(R + "zolnierz_odliczenie_1", 1000.0);
    w.set(R + "zolnierz_PESEL_2", "91020212345").set(R + "zolnierz_zatr_niepelny_rok_2", true)
        .set(R + "zolnierz_zatr_miesiace_kalendarzowy_2", 6).set(R + "zolnierz_odliczenie_2", 2500.0);
    return w;
}

// PIT-28/B: a partnership at 8.5% and 3%, the totals by rate kept in copy 0.
inline FakeReport& pit28B(FakeReport& f, int numer = 0, int osoba = tpPodatnik)
{
    const QString R = QStringLiteral("kom_pit28B_");
    FakeReport& b = f.annex(dPIT28B, osoba, numer);
    b.set(R + "rok", 2025).set(R + "imie_podatnik", "JAN").set(R + "nazwisko_podatnik", "KOWALSKI");
    // Both partnerships get the same figures, but their names carry the copy and partnership
    // number. At 50%, the 80000 and 20000 revenues give shares of 40000 and 10000, which add up to
    // the 50000 of the taxpayer's revenue.
    for (int j = 1; j <= 2; ++j) {
        const QString s = R + QStringLiteral("spolka_%1").arg(j);
        const QString sp = QStringLiteral("_sp%1").arg(j);
        b.set(s + "_nazwa", QStringLiteral("Spółka %1-%2 sp.j.").arg(numer + 1).arg(j)).set(s + "_nip", "526-025-02-74")
            .set(s + "_udzial", 50.0).set(s + "_przychod", 100000.0).set(s + "_przychod_85", 80000.0)
            .set(s + "_przychod_3", 20000.0).set(s + "_przychod_art17_85", 1000.0).set(s + "_przychod_podatnika", 50000.0)
            .set(R + "przychod_udzial_85" + sp, 40000.0).set(R + "przychod_udzial_3" + sp, 10000.0)
            .set(R + "przychod_udzial_85_art17" + sp, 500.0);
    }
    // Only copy 0 holds the totals by rate, each twice one partnership's figure: 2 × 80000 =
    // 160000.
    if (numer == 0)
        b.set(R + "przychod_razem_85", 160000.0).set(R + "przychod_razem_3", 40000.0)
            .set(R + "przychod_razem_art17_85", 2000.0).set(R + "zawieszenie", "Zawieszona w lipcu.");
    return b;
}

// SSE-R: a permit of a medium enterprise of zone 05 with other aid, the
// exemption by percentage and two partnerships.
inline FakeReport& sseR(FakeReport& f, int osoba = tpPodatnik, int numer = 0)
{
    const QString R = QStringLiteral("kom_pitSSER_");
    FakeReport& s = f.annex(dSSER, osoba, numer);
    // Unlike the other fillers, this one sets no name cells through osobaZal. It takes only the
    // tax number from osobaWg, with its dashes.
    s.set(R + "data_od", QDate(2025, 1, 1)).set(R + "data_do", QDate(2025, 12, 31))
        .set(R + "NIP_podatnik", osobaWg(osoba).nip).set(R + "nazwa", "Jan Kowalski Usługi Strefowe");
    s.set("cb_pitSSER_fizycznych", true).set("cb_pitSSER_sredni_przedsiebiorca", true).set(R + "kod_strefy", "05")
        .set(R + "nr_zezwolenia", "123/ZEZW/1999").set(R + "data_wydania_zezwolenia", QDate(1999, 5, 10))
        .set(R + "data_rozpoczecia_dzialanosci", QDate(2000, 1, 3)).set(R + "data_zamian_zezwolenia", QDate(2005, 1, 1))
        .set("cb_pitSSER_motoryzacja_nie", true);
    // The achieved intensity of 12.5 is the aid total of 100000 + 5000 = 105000 divided by the
    // 840000 in costs, which is 0.125.
    s.set(R + "zezwolenie_i_preferencje_w_podatku_doch_od_2001", 100000.0).set(R + "inne_jakie", "Dotacja gminy")
        .set(R + "inne_od_2001", 5000.0).set(R + "razem_od_2001", 105000.0).set(R + "koszty1_w_roku_skladania", 840000.0)
        .set(R + "razem_koszty_w_roku_skladania", 840000.0).set(R + "osiagnieta_intensywnosc_pomocy", 12.5)
        .set(R + "maksymalna_intensywnosc_pomocy", 50.0).set(R + "zwolnienie_procent", 50.0)
        .set(R + "dochod", 40000.0).set(R + "dochod1", 40000.0).set(R + "podstawa_opodatkowania", 12345.67)
        .set(R + "podatek", 2000.0).set(R + "kwota_naleznego_podatku", 2000.0);
    s.set(R + "nip_sp1", "526-025-02-74").set(R + "udzial_sp1", 50.0).set(R + "nazwa_sp1", "Strefa sp.j.")
        .set(R + "kod_sp1", "05").set(R + "adres_sp1", "ul. Fabryczna 1, 58-500 Jelenia Góra");
    s.set(R + "nip_sp2", "123-456-32-18").set(R + "udzial_sp2", 10.0).set(R + "nazwa_sp2", "Druga Strefa s.c.")
        .set(R + "kod_sp2", "14").set(R + "adres_sp2", "ul. Portowa 2, 81-001 Gdynia");
    // These two cells are set as strings, not numbers.
    s.set(R + "zal_ssea", "1").set(R + "zal_ssera", "2");
    return s;
}

// Each writer of these attachments with its filled copy, and whether it
// gathers a person's copies into one attachment.
struct RodzajZalacznika {
    TDeklaracja rodzaj;
    // A captureless function pointer taking osoba and numer in that order, which every table entry
    // must match.
    FakeReport& (*wypelnij)(FakeReport&, int osoba, int numer);
    // True for writers that gather all of a person's copies into one attachment. For those,
    // dolaczZalaczniki also adds a second copy of the taxpayer.
    bool zbiera;
};
// Nine kinds gather copies and four do not. pit28B takes numer before osoba, so its entry goes
// through a captureless lambda that swaps the two and converts to the pointer.
inline const RodzajZalacznika RodzajeDzialalnosci[] = {
    {dPITB, pitB, true},     {dPITBR, pitBR, true},   {dPITIP, pitIP, false},   {dPITSE, pitSE, true},
    {dPITZ, pitZ, false},    {dPITMIT, pitMIT, true}, {dPITWOT, pitWOT, true},  {dPITPM, pitPM, true},
    {dPITNZI, pitNZI, true}, {dPITDS, pitDS, true},   {dSSER, sseR, false},     {dPITM, pitM, false},
    {dPIT28B, [](FakeReport& f, int osoba, int numer) -> FakeReport& { return pit28B(f, numer, osoba); }, true},
};

// The attachments of these kinds each main form carries, in its order.
inline const std::vector<TDeklaracja> ZalacznikiPIT36 = {dPITB,   dPITBR,  dPITIP, dPITSE, dPITZ, dPITMIT,
                                                         dPITWOT, dPITPM, dPITNZI, dPITDS, dSSER, dPITM};
// The lists name overlapping kinds in different orders. Only PIT36 includes dPITDS, dSSER and
// dPITM together, and no list includes dPIT28B.
inline const std::vector<TDeklaracja> ZalacznikiPIT36S = {dPITB,  dPITBR,  dPITZ,  dPITSE, dPITNZI,
                                                          dPITIP, dSSER,   dPITMIT, dPITPM, dPITWOT};
inline const std::vector<TDeklaracja> ZalacznikiPIT36L = {dPITB,  dPITBR, dPITZ,  dPITSE,  dPITIP,
                                                          dPITDS, dPITPM, dPITNZI, dPITMIT, dPITWOT};
inline const std::vector<TDeklaracja> ZalacznikiPIT36LS = {dPITB,  dPITSE, dPITBR,  dPITZ,  dPITIP,
                                                           dPITPM, dPITMIT, dPITNZI, dPITWOT};

// Attaches every kind of the list: the taxpayer's copy 0, a second copy of
// the taxpayer for the gathering writers and, with `malzonek`, the spouse's
// copy 0. Returns the taxpayer's copies 0 in the list's order.
inline std::vector<FakeReport*> dolaczZalaczniki(FakeReport& f, const std::vector<TDeklaracja>& rodzaje, bool malzonek)
{
    // For each kind in the given list, the table is scanned for matching entries. Kinds with no
    // entry add nothing to wynik.
    std::vector<FakeReport*> wynik;
    for (const TDeklaracja rodzaj : rodzaje)
        for (const RodzajZalacznika& r : RodzajeDzialalnosci) {
            if (r.rodzaj != rodzaj)
                continue;
            // Only the taxpayer's copy 0 is returned. The extra taxpayer copy and the spouse's
            // copy are attached to f but not listed.
            wynik.push_back(&r.wypelnij(f, tpPodatnik, 0));
            // Copy 1 is made only for gathering writers. The spouse only ever gets copy 0.
            if (r.zbiera)
                r.wypelnij(f, tpPodatnik, 1);
            if (malzonek)
                r.wypelnij(f, tpMalzonek, 0);
        }
    return wynik;
}

// The prefixes of the attachments nested in a stored return, in order.
inline QStringList prefiksyZalacznikow(const QString& tresc)
{
    // Takes the part of each attachment name before its first colon, so "zzu:Zalacznik_ORD-ZU"
    // gives "zzu". A name without a colon is returned whole.
    QStringList wynik;
    for (const Zalacznik& z : zalaczniki(tresc))
        wynik << z.nazwa.section(':', 0, 0);
    return wynik;
}

} // namespace davevo::test
