/*
 * Fills the person sections of NIP-7, ZAP-3 and ORD-ZU from the wizard's globals each time a
 * report loads. This runs after the base class restores the user's entries, so these values
 * replace any stored ones. NIP-7 and ZAP-3 copy fields through their tables with OsobaDoKomorek.
 * ORD-ZU fills either the payer, or the corrected person and the spouse, depending on the wizard
 * method. The helpers g and data read the open set's globals, so a set must be open.
 */
#include "calc/formularze_osoby_calc.h"

#include "calc/osoba_formularza.h"
#include "calc/platnik_wspolne.h"

namespace davevo {

namespace {

constexpr int DlugoscPESEL = 11;

// Each pair gives a cell name without the form's prefix, then a suffix of the person's global.
// PolaZAP3 carries the same suffixes in the same order; only the cell names differ.
constexpr PoleOsoby PolaNIP7[] = {
    {"nazwisko_podatnik", "_Nazwisko"},       {"imie_podatnik", "_Imie1"},
    {"adreszam_kraj", "_kraj"},               {"adreszam_woj", "_wojewodztwo"},
    {"adreszam_powiat", "_powiat"},           {"adreszam_gmina", "_gmina"},
    {"adreszam_ulica", "_ulica"},             {"adreszam_nrdomu", "_nrdomu"},
    {"adreszam_nrlokalu", "_nrlokalu"},       {"adreszam_miejscowosc", "_miejscowosc"},
    {"adreszam_kod", "_kodpocztowy"},
};

constexpr PoleOsoby PolaZAP3[] = {
    {"nazwisko", "_Nazwisko"}, {"imie", "_Imie1"},       {"kraj", "_kraj"},
    {"wojewodztwo", "_wojewodztwo"}, {"powiat", "_powiat"}, {"gmina", "_gmina"},
    {"ulica", "_ulica"},       {"nrdomu", "_nrdomu"},     {"nrlokalu", "_nrlokalu"},
    {"miejscowosc", "_miejscowosc"}, {"kodpocztowy", "_kodpocztowy"},
};

QString oz(const char* item) { return QStringLiteral("kom_ordzu_") + QLatin1String(item); }

QString g(const QString& nazwa) { return TVXTCalcDataBaza::Globalne().GetWartoscAsString(nazwa); }
TDate data(const QString& nazwa) { return TVXTCalcDataBaza::Globalne().GetWartoscAsDate(nazwa); }

// The section of the person whose return is corrected.
void sekcjaPodatnika(TVXTReport* r, const QString& o)
{
    // The label of the identifier cell is chosen by EtykietaNIPPESEL from the identifier read here
    // and the word naming the person.
    const QString id = g(o + QStringLiteral("_PESEL_NIP"));
    SetS(r, oz("NIP_PESEL_podatnik"), id);
    K(r, oz("NIP_PESEL_podatnik"))->CellText = EtykietaNIPPESEL(id, QStringLiteral("podatnika"));
    SetS(r, oz("nazwisko_podatnik"), g(o + QStringLiteral("_Nazwisko")));
    SetS(r, oz("imie_podatnik"), g(o + QStringLiteral("_Imie1")));
    K(r, oz("data_ur_podatnik"))->SetAsDate(data(o + QStringLiteral("_dataur")));
}

// The payer in the taxpayer's section; a payer that is not a natural
// person gives its full name as the surname.
void sekcjaPlatnika(TVXTReport* r)
{
    SetS(r, oz("NIP_PESEL_podatnik"), g(QStringLiteral("prac_PESEL_NIP")));
    K(r, oz("NIP_PESEL_podatnik"))->CellText =
        QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> (niepotrzebne skreślić) podatnika");
    // Only a prac_os_fiz of exactly 1 means a natural person. Any other value fills the surname
    // cell with the full name and empties the first name.
    const bool osoba = TVXTCalcDataBaza::Globalne().GetWartoscAsInteger(QStringLiteral("prac_os_fiz")) == 1;
    SetS(r, oz("nazwisko_podatnik"), g(osoba ? QStringLiteral("prac_nazwisko") : QStringLiteral("prac_nazwa")));
    SetS(r, oz("imie_podatnik"), osoba ? g(QStringLiteral("prac_imie")) : QString());
    // For a payer that is not a natural person, a date of 0 empties the birth date.
    K(r, oz("data_ur_podatnik"))->SetAsDate(osoba ? data(QStringLiteral("prac_dataur")) : 0);
}

// The spouse's section only on a joint return of the scale.
void sekcjaMalzonka(TVXTReport* r)
{
    const TVXTReport* m = r->MasterReport();
    // Requires the spouse flag and a master that is PIT-36, PIT-36S or PIT-37. An ORD-ZU with no
    // master report never fills the spouse.
    const bool wspolne = TVXTCalcDataBaza::CzyMalzonek() && m
                         && (m->Tag == dPIT36 || m->Tag == dPIT36S || m->Tag == dPIT37);
    if (wspolne) {
        const QString id = g(QStringLiteral("mal_PESEL_NIP"));
        SetS(r, oz("NIP_PESEL_malzonek"), id);
        K(r, oz("NIP_PESEL_malzonek"))->CellText = EtykietaNIPPESEL(id, QStringLiteral("małżonka"));
    } else {
        // Otherwise every spouse cell is emptied, so values from an earlier load or the user's
        // entries do not remain.
        SetS(r, oz("NIP_PESEL_malzonek"), QString());
    }
    SetS(r, oz("nazwisko_malzonek"), wspolne ? g(QStringLiteral("mal_Nazwisko")) : QString());
    SetS(r, oz("imie_malzonek"), wspolne ? g(QStringLiteral("mal_Imie1")) : QString());
    K(r, oz("data_ur_malzonek"))->SetAsDate(wspolne ? data(QStringLiteral("mal_dataur")) : 0);
}

} // namespace

const TVXTCalcDataNIP7& TVXTCalcDataNIP7::Klasa()
{
    static const TVXTCalcDataNIP7 klasa;
    return klasa;
}

void TVXTCalcDataNIP7::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    OsobaDoKomorek(r, QStringLiteral("kom_nip7_"), PolaNIP7);
    // The birth date is read outside the table, as a date from the person's _dataur global.
    K(r, QStringLiteral("kom_nip7_data_ur_podatnik"))->SetAsDate(Globalne().GetWartoscAsDate(PrefiksOsoby(r) + QStringLiteral("_dataur")));
}

const TVXTCalcDataZAP3& TVXTCalcDataZAP3::Klasa()
{
    static const TVXTCalcDataZAP3 klasa;
    return klasa;
}

void TVXTCalcDataZAP3::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    const QString pesel = WartoscOsoby(r, "_PESEL_NIP");
    // Only an 11-character trimmed value is copied as the PESEL; anything else leaves the cell as
    // loaded.
    if (pesel.trimmed().size() == DlugoscPESEL)
        SetS(r, QStringLiteral("kom_zap3_pesel"), pesel);
    OsobaDoKomorek(r, QStringLiteral("kom_zap3_"), PolaZAP3);
}

const TVXTCalcDataORDZU& TVXTCalcDataORDZU::Klasa()
{
    static const TVXTCalcDataORDZU klasa;
    return klasa;
}

void TVXTCalcDataORDZU::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    // In the payer method the payer replaces the taxpayer, and the return skips the spouse
    // section, leaving it as loaded.
    if (Metoda() == kmPracodawca) {
        sekcjaPlatnika(r);
        return;
    }
    // The section names the person whose return is corrected, the spouse
    // on the spouse's own return.
    sekcjaPodatnika(r, PrefiksOsoby(r));
    sekcjaMalzonka(r);
}

} // namespace davevo
