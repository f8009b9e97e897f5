/*
 * Loads and calculates the IFT-1 form. LoadData fills the payer, its seat and the recipient from
 * the wizard's globals. CalcData sets the filing purpose and the relation boxes, caps four amounts
 * at the tax withheld in their columns, then writes each total as the sum of its two columns. The
 * caps run before the totals because some totals add up capped cells. The tables drive these
 * loops, so adding a capped amount, a total or a copied field means adding a row. Each Klasa
 * returns one function-local static instance.
 */
#include "calc/ift1_calc.h"

#include "calc/platnik_wspolne.h"
#include "calc/rozdziel_limit.h"

namespace davevo {

namespace {

QString ift(const char* item) { return QStringLiteral("kom_ift_") + QLatin1String(item); }

// An amount shown at most at the tax withheld in its column.
struct Ograniczona {
    // Cell names here and in the other tables lack the kom_ift_ prefix, which ift adds.
    const char* komorka;
    const char* limit;
};

// Each row pairs an amount with the withheld-tax cell that limits it. The art29_art41 and
// art41_art30a cells capped here are summed again in the last rows of Sumy.
constexpr Ograniczona Ograniczone[] = {
    {"przychod_art29_art41_1", "pobrany_art29_1"},
    {"przychod_art29_art41_2", "pobrany_art29_2"},
    {"przychod_art41_art30a_1", "pobrany_art30a_1"},
    {"przychod_art41_art30a_2", "pobrany_art30a_2"},
};

// A total and the stem of its two columns ("_1", "_2"). The names are the
// layouts' own, irregular ones included.
struct Suma2 {
    // suma is the total's cell. kolumna gets _1 and _2 appended; for example, pobrany_art29 sums
    // pobrany_art29_1 and pobrany_art29_2.
    const char* suma;
    const char* kolumna;
};

constexpr Suma2 Sumy[] = {
    {"przychod_zeglugi_zw", "dochod_zwolniony_zeglug"},
    {"przychod_zeglugi_opodatkowany", "dochod_podlegajacy_zeglug"},
    {"przychod_zeglugi_pobranypodatek", "pobrany_zeglug"},
    {"przychod_dywidendy_zw", "dochod_zwolniony_dywidendy"},
    {"przychod_dywidendy_opodatkowany", "dochod_podlegajacy_dywidendy"},
    {"przychod_dywidendy_pobranypodatek", "pobrany_dywidendy"},
    {"przychod_odsetkii_zw", "dochod_zwolniony_odsetki"},
    {"przychod_odsetki_opodatkowany", "dochod_podlegajacy_odsetki"},
    {"przychod_odsetki_pobranypodatek", "pobrany_odsetki"},
    {"przychod_licencje_zw", "dochod_zwolniony_naleznosci_lic"},
    {"przychod_licencjei_opodatkowany", "dochod_podlegajacy_naleznosci_lic"},
    {"przychod_licencje_pobranypodatek", "pobrany_naleznosci_lic"},
    {"przychod_wolnezawodyi_zw", "dochod_zwolniony_wolnezawodyi"},
    {"przychod_wolnezawody_opodatkowany", "dochod_podlegajacy_wolnezawodyi"},
    {"przychod_wolnezawody_pobranypodatek", "pobrany_wolnezawodyi"},
    {"przychod_dyrektorzy_zw", "dochod_zwolniony_dyrektorzy"},
    {"przychod_dyrektorzyi_opodatkowany", "dochod_podlegajacy_dyrektorzy"},
    {"przychod_dyrektorzy_pobranypodatek", "pobrany_dyrektorzy"},
    {"przychod_artysci_zw", "dochod_zwolniony_artysci"},
    {"przychod_artysci_opodatkowany", "dochod_podlegajacy_artysci"},
    {"przychod_artysci_pobranypodatek", "pobrany_artysci"},
    {"przychod_emerytury_zw", "dochod_zwolniony_emerytury"},
    {"przychod_emerytury_opodatkowany", "dochod_podlegajacy_emerytury"},
    {"przychod_emerytury_pobranypodatek", "pobrany_emerytury"},
    {"przychod_inne_zw", "dochod_zwolniony_inne"},
    {"przychod_inne_opodatkowany", "dochod_podlegajacy_inne"},
    {"przychod_inne_pobranypodatek", "pobrany_inne"},
    {"przychod_art29_zw", "dochod_zwolniony_art29"},
    {"przychod_art29_opodatkowany", "dochod_podlegajacy_art29"},
    {"przychod_art29_pobranypodatek", "pobrany_art29"},
    {"przychod_art41_pobranypodatek", "przychod_art29_art41"},
    {"przychod_art_30_zw", "dochod_zwolniony_art_30"},
    {"przychod_art30_opodatkowany", "dochod_podlegajacy_art_30"},
    {"przychod_art30_pobranypodatek", "pobrany_art_30"},
    {"przychod_art_30a_zw", "dochod_zwolniony_art30a"},
    {"przychod_art30a_opodatkowany", "dochod_podlegajacy_art30a"},
    {"przychod_art30a_pobranypodatek", "pobrany_art30a"},
    {"przychod_art41_pobranypodatek_2", "przychod_art41_art30a"},
};

// A cell name and the name of the wizard global copied into it as text.
struct Pole {
    const char* komorka;
    const char* wartosc;
};

constexpr Pole Siedziba[] = {
    {"kraj_siedziby", "prac_kraj"},         {"wojewodztwo_siedzibyk", "prac_wojewodztwo"},
    {"powiat_siedziby", "prac_powiat"},     {"gmina_siedziby", "prac_gmina"},
    {"ulica_siedziby", "prac_ulica"},       {"nrdomu_siedziby", "prac_nrdomu"},
    {"nrlokalu_siedziby", "prac_nrlokalu"}, {"miejscowosc_siedziby", "prac_miejscowosc"},
    {"kod_siedziby", "prac_kodpocztowy"},
};

constexpr Pole Odbiorca[] = {
    {"nazwisko_odbiorcy", "pod_Nazwisko"},          {"imie_odbiorcy", "pod_Imie1"},
    {"imieojca_odbiorcy", "pod_ImieOjca"},          {"imiematki_odbiorcy", "pod_ImieMatki"},
    {"miejsceurodzenia_odbiorcy", "pod_MiejsceUr"}, {"nip_odbiorcyk", "pod_zagr_nr"},
    {"rodzajnip_odbiorcy", "pod_zagr_rodz_dok"},    {"krajnip_odbiorcy", "pod_rodz_dok_kraj"},
    {"kraj_odbiorcy", "pod_kraj"},                  {"miejscowosc_odbiorcy", "pod_miejscowosc"},
    {"kod_odbiorcy", "pod_kodpocztowy"},            {"ulica_odbiorcy", "pod_ulica"},
    {"nrdomu_odbiorcy", "pod_nrdomu"},              {"nrlokalu_odbiorcy", "pod_nrlokalu"},
};

} // namespace

const TVXTCalcDataIFT1& TVXTCalcDataIFT1::Klasa()
{
    static const TVXTCalcDataIFT1 klasa;
    return klasa;
}

const TVXTCalcDataIFT1R& TVXTCalcDataIFT1R::Klasa()
{
    static const TVXTCalcDataIFT1R klasa;
    return klasa;
}

// The base calculation runs first, then the steps below in the order of their tables.
void TVXTCalcDataIFT1::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    CelZlozeniaPlatnika(r, ift("cel_1"), ift("cel_2"));
    // One flag drives two opposite boxes, so exactly one of them is ticked.
    const bool powiazany = Globalne().GetWartoscAsBoolean(QStringLiteral("prac_powiazanie_platnik_podatnik"));
    SetB(r, ift("powiazany_1"), powiazany);
    SetB(r, ift("powiazany_2"), !powiazany);
    for (const Ograniczona& o : Ograniczone) {
        TVXTCustomCell* c = K(r, ift(o.komorka));
        // The amount passed is the cell's RealAsFloat value, the one SaveData stores, and the
        // limit is the withheld tax of its column.
        RozdzielLimit(r, c, c->RealAsFloat(), F(r, ift(o.limit)), {c->name()}, 0, false);
    }
    for (const Suma2& s : Sumy) {
        const QString kolumna = ift(s.kolumna);
        // Example: dochod_zwolniony_zeglug_1 = 100 and dochod_zwolniony_zeglug_2 = 50 give
        // przychod_zeglugi_zw = 150. Shown values are read, so capped cells add up after capping.
        SetF(r, ift(s.suma), F(r, kolumna + QStringLiteral("_1")) + F(r, kolumna + QStringLiteral("_2")));
    }
}

void TVXTCalcDataIFT1::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    TKreatorDaneNode& g = Globalne();
    const QString platnik = g.GetWartoscAsString(QStringLiteral("prac_PESEL_NIP"));
    // Only a 10-character trimmed identifier is copied as the NIP; anything else leaves the nip
    // cell as loaded.
    if (platnik.trimmed().size() == 10)
        SetS(r, ift("nip"), platnik);
    PlatnikDoNaglowka(r, {ift("rodzaj_1"), ift("rodzaj_2"), ift("pelna_nazwa"), ift("nazwisko"), ift("imie"),
                          ift("data_ur")},
                      true);
    // Every row overwrites its cell with the global's text, including any entry the user saved in
    // that cell.
    for (const Pole& p : Siedziba)
        SetS(r, ift(p.komorka), g.GetWartoscAsString(QLatin1String(p.wartosc)));
    for (const Pole& p : Odbiorca)
        SetS(r, ift(p.komorka), g.GetWartoscAsString(QLatin1String(p.wartosc)));
    // The recipient's birth date is read as a date, outside the text table.
    K(r, ift("dataurodzenia_odbiorcy"))->SetAsDate(g.GetWartoscAsDate(QStringLiteral("pod_dataur")));
}

} // namespace davevo
