// Rules of the attachments PIT/BR, PIT/DS, PIT/PM, PIT/NZI, PIT/SE, PIT/WOT
// and PIT/M. Rows of a repeated part are visited in ascending order, every
// rule of a row before the next row.

#include "checker/wiersze_wspolne.h"

#include <array>

namespace davevo {

namespace {

// Appends the number to the stem, so n_("kom_pitPM_kraj_", 3) gives "kom_pitPM_kraj_3".
QString n_(const char* rdzen, int n) { return QLatin1String(rdzen) + QString::number(n); }

// Identification of the attachment's person: number, surname and first name
// given, and a birth date.
std::vector<Regula> tozsamosc(std::array<const char*, 4> komorki, std::array<const char*, 4> pozycje)
{
    // The two arrays pair by index: the first three cells get pusta() and the fourth gets
    // bezDaty().
    return {
        {pozycje[0], komorki[0], mkError, pusta(), P},
        {pozycje[1], komorki[1], mkError, pusta(), P},
        {pozycje[2], komorki[2], mkError, pusta(), P},
        {pozycje[3], komorki[3], mkError, bezDaty(), P},
    };
}

// Something of a row given and something of it missing: texts count when not
// empty, dates when not 0, amounts when not 0 (and are missing at 0 or below).
struct Wiersz {
    // Cell names of one row, split by how each one is judged.
    QStringList teksty, daty, kwoty;
    bool niepelny(const Ocena& o) const
    {
        bool podane = false;
        bool brak = false;
        for (const QString& t : teksty) {
            const bool jest = !o.s(t).isEmpty();
            podane = podane || jest;
            // A text counts as given when not empty and as missing when empty, so it always sets
            // exactly one of the two flags.
            brak = brak || !jest;
        }
        for (const QString& d : daty) {
            const bool jest = o.d(d) != 0;
            podane = podane || jest;
            brak = brak || !jest;
        }
        for (const QString& k : kwoty) {
            podane = podane || o.f(k) != 0;
            // An amount is given when not 0 but missing at 0 or below. A lone amount of -10
            // therefore flags the row even with every other cell empty.
            brak = brak || o.f(k) <= 0;
        }
        // A fully empty row is not flagged, and neither is a row with every text and date given
        // and every amount above 0.
        return podane && brak;
    }
};

Warunek niepelny(Wiersz w)
{
    // The row is moved into the condition, which keeps its name lists for as long as the rule
    // lives.
    return [w = std::move(w)](Ocena& o) { return w.niepelny(o); };
}

// Exactly one of two things given.
bool jednoZDwoch(bool a, bool b) { return a != b; }

// --- PIT/BR --------------------------------------------------------------------

// The relief years of the research costs may not be earlier than this.
constexpr int PierwszyRokKosztowBR = 2017;

// Two prefixes are needed because some cells of this attachment are spelled kom_pitBR_ and others
// kom_pitbr_.
const QString BR = QStringLiteral("kom_pitBR_");
QString br(const char* rdzen) { return BR + QLatin1String(rdzen); }
QString brMale(const char* rdzen) { return QStringLiteral("kom_pitbr_") + QLatin1String(rdzen); }

// A cost row: its amount needs a year, and the year is not too early.
std::vector<Regula> rokKosztowBR(const QString& pozycja, const QString& rok, const QString& kwota)
{
    // Both rules mark the year cell. An amount of 500 with year 0 gets the first, year 2016 gets
    // the second, and 2017 or later passes. Year 0 with no amount passes both.
    return {
        {pozycja, rok, mkError, [=](Ocena& o) { return o.f(kwota) > 0 && o.i(rok) == 0; }, "Należy podać rok."},
        {pozycja, rok, mkError, [=](Ocena& o) { return o.i(rok) > 0 && o.i(rok) < PierwszyRokKosztowBR; },
         QStringLiteral("Rok nie może być wcześniejszy niż ") + QString::number(PierwszyRokKosztowBR) + QLatin1Char('.')},
    };
}

std::vector<Regula> regulyPierwszejKopiiBR()
{
    const QString tak = br("status_art17_tak");
    const QString nie = br("status_art17_nie");
    const QString od = br("status_centrum_od");
    const QString do_ = br("status_centrum_do");
    // The centre dates and the taxpayer kind are required only while the tak box is ticked. Dates
    // given without it are flagged on poz. 9.
    std::vector<Regula> r = {
        {"%s poz. 10", od, mkError, [=](Ocena& o) { return o.b(tak) && o.d(od) == 0; }, P},
        {"%s poz. 11", do_, mkError, [=](Ocena& o) { return o.b(tak) && o.d(do_) == 0; }, P},
        {"%s poz. 12", brMale("micro_1"), mkError,
         [=](Ocena& o) { return o.b(tak) && !o.b(brMale("micro_1")) && !o.b(brMale("micro_2")); },
         "Proszę zaznaczyć rodzaj podatnika."},
        {"%s poz. 9", tak, mkError, [=](Ocena& o) { return !o.b(tak) && (o.d(od) != 0 || o.d(do_) != 0); },
         "Należy zaznaczyć \"tak\" jeśli wybrane są daty w poz 10 i 11."},
    };
    // Costs of the first kind sit on even positions from 40: n = 1 gives "%s poz. 40" and n = 6
    // gives "%s poz. 50".
    for (int n = 1; n <= 6; ++n)
        for (Regula& w : rokKosztowBR(QStringLiteral("%s poz. ") + QString::number(38 + 2 * n),
                                      n_("kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_", n),
                                      n_("kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_", n)))
            r.push_back(std::move(w));
    // The second kind continues on even positions from 52 to 62.
    for (int n = 1; n <= 6; ++n)
        for (Regula& w : rokKosztowBR(QStringLiteral("%s poz. ") + QString::number(50 + 2 * n),
                                      n_("kom_pitBR_koszty_kwa_nieodl_art26eust8_33_30_rok_", n),
                                      n_("kom_pitBR_koszty_kwa_nieodl_art26eust8_33_36_", n)))
            r.push_back(std::move(w));

    const QString nazwa = br("nazwa_spolki");
    const QString nip = br("nip_spolki");
    const QString bn1 = brMale("badania_naukowe_1");
    const QString rb1 = brMale("rodzaj_badan_1");
    const QString rb2 = brMale("rodzaj_badan_2");
    // Shared by poz. 81_1 and 81_2: a ticked research kind is flagged unless nie and
    // badania_naukowe_1 are both ticked.
    const char* const TylkoBadania = "Aby wypełnić to pole, należy zaznaczyć \"nie\" w poz. 9 oraz \"tak\" w poz. 79.";
    // The research-unit cells are required only while rodzaj_badan_1 is ticked, and each rule
    // reads its own cell.
    auto poJednostce = [rb1](Ocena& o) { return o.b(rb1) && o.st(o.komorka()).isEmpty(); };
    const std::vector<Regula> reszta = {
        {"%s poz. 68, 69, 70, 71", br("kwota_odliczen_prace_rozwojowe"), mkError,
         [=](Ocena& o) {
             // Any of the four deduction amounts above 0 without the tak box ticked is flagged.
             return !o.b(tak)
                 && (o.f(br("kwota_odliczen_prace_rozwojowe")) > 0 || o.f(br("kwota_odliczen_badania_naukowe_podstawowe")) > 0
                     || o.f(br("kwota_odliczen_badania_naukowe_stosowane")) > 0 || o.f(br("kwota_odliczen_patenty")) > 0);
         },
         "Aby wypełnić te pola należy wybrać kwadrat 1 w poz. 9."},
        {"%s poz. 72", nazwa, mkError, [=](Ocena& o) { return o.s(nazwa).isEmpty() && !o.s(nip).isEmpty(); },
         "Należy podać Nazwę spółki."},
        {"%s poz. 73", nip, mkError, [=](Ocena& o) { return !o.s(nazwa).isEmpty() && o.s(nip).isEmpty(); },
         "Należy podać NIP spółki."},
        {"%s poz. 74", br("maikroprzedsiebiorca_spolki_tak"), mkError,
         [=](Ocena& o) {
             // The micro-enterprise answer is asked for only once the partnership's number is
             // given.
             return !o.s(nip).isEmpty() && !o.b(br("maikroprzedsiebiorca_spolki_tak"))
                 && !o.b(br("maikroprzedsiebiorca_spolki_nie"));
         },
         "Należy wybrać \"tak\" lub \"nie\"."},
        {"%s poz. 79", bn1, mkError, [=](Ocena& o) { return !o.b(bn1) && !o.b(brMale("badania_naukowe_2")); },
         "Proszę zaznaczyć rodzaj działalności badawczo-rozwojowej: badania naukowe."},
        {"%s poz. 80", brMale("prace_rozwojowe_1"), mkError,
         [](Ocena& o) { return !o.b(brMale("prace_rozwojowe_1")) && !o.b(brMale("prace_rozwojowe_2")); },
         "Proszę zaznaczyć rodzaj działalności badawczo-rozwojowej: prace rozwojowe."},
        {"%s poz. 81", rb1, mkError, [=](Ocena& o) { return o.b(nie) && o.b(bn1) && !o.b(rb1) && !o.b(rb2); },
         "Proszę zaznaczyć rodzaj badań naukowych."},
        {"%s poz. 81_1", rb1, mkError, [=](Ocena& o) { return o.b(rb1) && (!o.b(nie) || !o.b(bn1)); }, TylkoBadania},
        {"%s poz. 81_2", rb2, mkError, [=](Ocena& o) { return o.b(rb2) && (!o.b(nie) || !o.b(bn1)); }, TylkoBadania},
        {"%s poz. 82", brMale("nazwa_jn_1"), mkError, poJednostce, P},
        {"%s poz. 83", brMale("kraj_jn_1"), mkError, poJednostce, P},
        {"%s poz. 90", brMale("miasto_jn_1"), mkError, poJednostce, P},
    };
    // The remaining rules are appended after the cost-year rules, keeping their order in the
    // vector.
    r.insert(r.end(), reszta.begin(), reszta.end());
    return r;
}

// --- PIT/DS --------------------------------------------------------------------

std::vector<Regula> wierszeDS()
{
    // Each of the three rows is flagged when some, but not all, of its address, kind, number and
    // size are given. The second part also counts the share.
    std::vector<Regula> r;
    // Every row of a part carries the position text of its first row.
    for (int n = 1; n <= 3; ++n)
        r.push_back({"%s poz. 7, 8, 9, 10", n_("kom_pitDS_adres_dspr_sam_", n), mkError,
                     niepelny({{n_("kom_pitDS_adres_dspr_sam_", n), n_("kom_pitDS_rodzaj_dspr_sam_", n),
                                n_("kom_pitDS_numer_dspr_sam_", n)},
                               {},
                               {n_("kom_pitDS_rozmiar_dspr_sam_", n)}}),
                     W});
    for (int n = 1; n <= 3; ++n)
        r.push_back({"%s poz. 14, 15, 16, 17 i 18", n_("kom_pitDS_adres_dspr_spo_", n), mkError,
                     niepelny({{n_("kom_pitDS_adres_dspr_spo_", n), n_("kom_pitDS_rodzaj_dspr_spo_", n),
                                n_("kom_pitDS_numer_dspr_spo_", n)},
                               {},
                               {n_("kom_pitDS_rozmiar_dspr_spo_", n), n_("kom_pitDS_udzial_dspr_spo_", n)}}),
                     W});
    return r;
}

// --- PIT/PM --------------------------------------------------------------------

// Assets moved abroad are declared from this day on.
const QDate PoczatekPITPM(2023, 1, 1);

std::vector<Regula> wierszePM()
{
    // Only the first country is required outright; rows 1 to 5 are otherwise checked only once
    // their country is given.
    std::vector<Regula> r = {{"%s poz. 9", QStringLiteral("kom_pitPM_kraj_1"), mkError, pusta(), P}};
    for (int n = 1; n <= 5; ++n) {
        const QString kraj = n_("kom_pitPM_kraj_", n);
        // zKrajem wraps a condition so that it runs only when the row's country is not empty. The
        // date-floor rules are added unwrapped.
        auto zKrajem = [kraj](Warunek w) { return [kraj, w](Ocena& o) { return !o.s(kraj).isEmpty() && w(o); }; };
        const std::vector<Regula> wiersz = {
            {"%s poz. 11", n_("kom_pitPM_rodzaj_skladnika_majatku_", n), mkError, zKrajem(pustaPoObcieciu()),
             "Należy podać rodzaj składnika"},
            {"%s poz. 12", n_("kom_pitPM_data_przeniesienia_", n), mkError, zKrajem(bezDaty()),
             "Należy podać datę przeniesienia"},
            {"%s poz. 13", n_("kom_pitPM_wartrosc_rynkowa_", n), mkError, zKrajem(zero()), "Należy podać wartość rynkową"},
            // A given date before the floor; an empty date is no date.
            WierszDatyOd("%s poz. 12", n_("kom_pitPM_data_przeniesienia_", n), PoczatekPITPM, false),
            WierszDatyOd("%s poz. 14", n_("kom_pitPM_data_powrotu_", n), PoczatekPITPM, false),
            WierszDatyOd("%s poz. 15", n_("kom_pitPM_przewidywany_termin_powrotu_", n), PoczatekPITPM, false),
        };
        r.insert(r.end(), wiersz.begin(), wiersz.end());
    }
    return r;
}

// --- PIT/NZI -------------------------------------------------------------------

std::vector<Regula> wierszeNZI()
{
    // The country and the first asset kind are required outright; the loop adds four asset rows.
    std::vector<Regula> r = {
        {"%s poz. 10", QStringLiteral("kom_pitNZI_kraj"), mkError, pusta(), "Pole kraj nie może być puste"},
        {"%s poz. 11", QStringLiteral("kom_pitNZI_rodzaj_skladnika_1"), mkError, pusta(), P},
    };
    const char* const TakLubNie = "Należy wybrać tak lub nie";
    for (int n = 1; n <= 4; ++n) {
        // For n = 3 the prefix is "%s C.3", which gives titles such as "%s C.3 poz. 12.".
        const QString c = QStringLiteral("%s C.") + QString::number(n);
        const QString rodzaj = n_("kom_pitNZI_rodzaj_skladnika_", n);
        const QString okrTak = n_("kom_pitNZI_wartosc_okreslona_tak_", n);
        const QString okrNie = n_("kom_pitNZI_wartosc_okreslona_nie_", n);
        const QString metoda = n_("kom_pitNZI_metoda_", n);
        const QString potwTak = n_("kom_pitNZI_wartosc_potwierdzona_tak_", n);
        const QString potwNie = n_("kom_pitNZI_wartosc_potwierdzona_nie_", n);
        // A row counts as begun when its kind cell is not empty. The value and both yes-or-no
        // answers are asked for only then, and a value of -1 fails.
        auto zRodzajem = [rodzaj](const Ocena& o) { return !o.st(rodzaj).isEmpty(); };
        // The two poz. 14 rules read the boxes, not the kind: yes with a method given is flagged,
        // and no without a method is flagged.
        const std::vector<Regula> wiersz = {
            {c + QStringLiteral(" poz. 12."), n_("kom_pitNZI_wartosc_skladnika_", n), mkError,
             [=](Ocena& o) { return zRodzajem(o) && o.f(o.komorka()) <= 0; }, "Należy podać wartość składnika"},
            {c + QStringLiteral(" poz. 13."), okrTak, mkError,
             [=](Ocena& o) { return zRodzajem(o) && !o.b(okrTak) && !o.b(okrNie); }, TakLubNie},
            {c + QStringLiteral(" poz. 14."), metoda, mkError, [=](Ocena& o) { return o.b(okrTak) && !o.st(metoda).isEmpty(); },
             "Należy usunąć metodę określenia wartości rynkowej (wybrano określenie wartości przez organ państwa)"},
            {c + QStringLiteral(" poz. 14."), metoda, mkError, [=](Ocena& o) { return o.b(okrNie) && o.st(metoda).isEmpty(); },
             "Należy podać metodę określenia wartości rynkowej"},
            {c + QStringLiteral(" poz. 15."), potwTak, mkError,
             [=](Ocena& o) { return zRodzajem(o) && !o.b(potwTak) && !o.b(potwNie); }, TakLubNie},
        };
        r.insert(r.end(), wiersz.begin(), wiersz.end());
    }
    return r;
}

// --- PIT/SE --------------------------------------------------------------------

std::vector<Regula> wierszeSE()
{
    std::vector<Regula> r;
    // A decision row is flagged when some, but not all, of its number, name, partnership number
    // and two dates are given.
    for (int n = 1; n <= 2; ++n)
        r.push_back({"%s poz. 7, 8, 9, 10, 11", n_("kom_pitSE_decyzja_numer_", n), mkError,
                     niepelny({{n_("kom_pitSE_decyzja_numer_", n), n_("kom_pitSE_nazwa_spolki_", n),
                                n_("kom_pitSE_nip_spolki_", n)},
                               {n_("kom_pitSE_decyzja_data_", n), n_("kom_pitSE_data_rozpoczecia_dzialalnosci_", n)},
                               {}}),
                     W});
    for (int n = 1; n <= 2; ++n) {
        const QString numer = n_("kom_pitSE_pomoc_nr_zezwolenia_", n);
        const QString data = n_("kom_pitSE_pomoc_data_zezwolenia_", n);
        const QString nazwisko = n_("kom_pitSE_pomoc_nazwisko_", n);
        const QString nip = n_("kom_pitSE_pomoc_nip_", n);
        // A number without a date, or a date without a number, is flagged; both or neither pass.
        r.push_back({"%s poz. 31, 32", numer, mkError,
                     [=](Ocena& o) { return jednoZDwoch(!o.s(numer).isEmpty(), o.d(data) != 0); }, W});
        // The name and number are compared only after the permit number and date are both given.
        // Then exactly one of the two given is flagged.
        r.push_back({"%s poz. 34, 35", nazwisko, mkError,
                     [=](Ocena& o) {
                         return !o.s(numer).isEmpty() && o.d(data) != 0
                             && jednoZDwoch(!o.s(nazwisko).isEmpty(), !o.s(nip).isEmpty());
                     },
                     W});
    }
    for (int n = 1; n <= 2; ++n) {
        const QString numer = n_("kom_pitSE_cofniete_nr_decyzji_", n);
        const QString data = n_("kom_pitSE_cofniete_data_decyzji_", n);
        r.push_back({"%s poz. 37, 38", numer, mkError,
                     [=](Ocena& o) { return jednoZDwoch(!o.s(numer).isEmpty(), o.d(data) != 0); }, W});
    }
    // Nonzero qualified costs without the permit text, or the text without costs, are flagged.
    r.push_back({"%s poz. 42, 43", QStringLiteral("kom_pitSE_koszty_kwalifikowane"), mkError,
                 [](Ocena& o) {
                     return jednoZDwoch(o.f(QStringLiteral("kom_pitSE_koszty_kwalifikowane")) != 0,
                                        !o.s(QStringLiteral("kom_pitSE_koszty_kwalifikowane_zezwolenie")).isEmpty());
                 },
                 W});
    return r;
}

// --- PIT/WOT -------------------------------------------------------------------

// One group per soldier row; a row without PESEL is skipped.
std::vector<GrupaRegul> zolnierzeWOT()
{
    std::vector<GrupaRegul> g;
    for (int n = 1; n <= 4; ++n) {
        const QString caly = n_("kom_pitWOT_zolnierz_zatr_caly_rok_", n);
        const QString niepelny = n_("kom_pitWOT_zolnierz_zatr_niepelny_rok_", n);
        // Each soldier row becomes a group whose condition reads that row's PESEL cell. Inside it,
        // a month count below 1 fails only while the part-year box is ticked: 0 fails and 1
        // passes.
        g.push_back({[pesel = n_("kom_pitWOT_zolnierz_PESEL_", n)](Ocena& o) { return !o.s(pesel).isEmpty(); },
                     {
                         {"%s poz. 13", caly, mkError, [=](Ocena& o) { return !o.b(caly) && !o.b(niepelny); },
                          "Należy wybrać okres zatrudnienia"},
                         {"%s poz. 14", n_("kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy_", n), mkError,
                          [=](Ocena& o) { return o.b(niepelny) && o.i(o.komorka()) < 1; }, "Należy podać liczbę miesięcy"},
                     }});
    }
    return g;
}

} // namespace

const TabelaRegul& RegulyPITBR()
{
    // The first group has an empty condition, while the status, cost and research rules sit in the
    // group gated by pierwszaKopia().
    static const TabelaRegul t = {
        {{}, tozsamosc({"kom_pitBR_NIP_podatnik", "kom_pitBR_nazwisko_podatnik", "kom_pitBR_imie_podatnik",
                        "kom_pitBR_data_ur_podatnik"},
                       {"%s poz. 1", "%s poz. 6", "%s poz. 7", "%s poz. 8"})},
        {pierwszaKopia(), regulyPierwszejKopiiBR()},
    };
    return t;
}

const TabelaRegul& RegulyPITDS()
{
    static const TabelaRegul t = {
        {{}, razem(tozsamosc({"kom_pitDS_NIP_podatnik", "kom_pitDS_nazwisko_podatnik", "kom_pitDS_imie_podatnik",
                              "kom_pitDS_data_ur_podatnik"},
                             {"%s poz. 1", "%s poz. 4", "%s poz. 5", "%s poz. 6"}),
                   wierszeDS())},
    };
    return t;
}

const TabelaRegul& RegulyPITPM()
{
    static const TabelaRegul t = {{{}, wierszePM()}};
    return t;
}

const TabelaRegul& RegulyPITNZI()
{
    static const TabelaRegul t = {{{}, wierszeNZI()}};
    return t;
}

const TabelaRegul& RegulyPITSE()
{
    // Three groups: identity with an empty condition, the first decision number under
    // pierwszaKopia(), then the row rules with an empty condition.
    static const TabelaRegul t = {
        {{}, tozsamosc({"kom_pitSE_NIP", "kom_pitSE_nazwisko", "kom_pitSE_imie", "kom_pitSE_data_ur"},
                       {"%s poz. 1", "%s poz. 4", "%s poz. 5", "%s poz. 6"})},
        {pierwszaKopia(), {
            {"%s poz. 7", "kom_pitSE_decyzja_numer_1", mkError, pusta(),
             "Należy podać informacje dot. przynajmniej jednego zezwolenia lub decyzji o wsparciu"},
        }},
        {{}, wierszeSE()},
    };
    return t;
}

const TabelaRegul& RegulyPITWOT()
{
    // A lambda builds the table because the soldier groups are appended after the fixed groups; it
    // runs once.
    static const TabelaRegul t = [] {
        // This local table shadows the static one being initialised and is returned into it.
        TabelaRegul t = {
            {{}, tozsamosc({"kom_pitWOT_NIP", "kom_pitWOT_nazwisko", "kom_pitWOT_imie", "kom_pitWOT_data_ur"},
                           {"%s poz. 1", "%s poz. 4", "%s poz. 5", "%s poz. 6"})},
            {pierwszaKopia(), {
                {"%s poz. 11", "kom_pitWOT_zolnierz_PESEL_1", mkError, pusta(),
                 "Należy podać informacje dotyczące przynajmniej jednego żołnierza"},
            }},
        };
        // The four soldier groups follow the identity and first-copy groups in row order.
        for (GrupaRegul& g : zolnierzeWOT())
            t.push_back(std::move(g));
        return t;
    }();
    return t;
}

const TabelaRegul& RegulyPITM()
{
    static const TabelaRegul t = {
        {{}, tozsamosc({"kom_pitM_NIP_PESEL_podatnik", "kom_pitM_nazwisko_podatnik", "kom_pitM_imie_podatnik",
                        "kom_pitM_data_ur_podatnik"},
                       {"%s poz. 1", "%s poz. 3", "%s poz. 4", "%s poz. 5"})},
    };
    return t;
}

} // namespace davevo
