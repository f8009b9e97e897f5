/*
 * Loads and calculates PIT-16A and PIT-19A. Both share the header and first-load helpers, which
 * take the form's cell-name builder (a16 or a19). PIT-19A totals the paid and deducted
 * contributions over four quarterly cells. In the active-forms method it also sets the country
 * unless one option is on. Both forms' printouts replace the year through RokZalacznikaNaWydruku.
 */
#include "calc/formularze_osobne.h"

#include "calc/opcje_obliczen.h"
#include "calc/osoba_formularza.h"
#include "calc/zalacznik_wspolne.h"

namespace davevo {

namespace {

QString a16(const char* item) { return QStringLiteral("kom_pit16A_") + QLatin1String(item); }
QString a19(const char* item) { return QStringLiteral("kom_pit19A_") + QLatin1String(item); }

// These suffixes are appended to a base name, for example "zaplacona_kwota_skladki_" plus "II".
const char* const Kwartaly[] = {"I", "II", "III", "IV"};

// Year, office and the person; the identifier only when it is a tax number.
void naglowek(TVXTReport* r, QString (*c)(const char*))
{
    RokZalacznika(r, c("rok"));
    SetS(r, c("urzad"), TVXTCalcDataBaza::Globalne().GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    TozsamoscZKreatora(r, {c("NIP_PESEL"), c("nazwisko"), c("imie"), c("data_ur")}, RegulaIdentyfikatora::TylkoNIP);
}

// The filing box once, in the active-forms method.
void pierwszyRaz(const TVXTCalcDataBaza& klasa, TVXTReport* r, const QString& cel1)
{
    // ZakonczPierwszyRaz is called even outside the active method, so the box is never ticked on a
    // later load.
    if (!TVXTCalcDataBaza::CzyPierwszyRaz(r))
        return;
    if (TVXTCalcDataBaza::Metoda() == kmAktywna)
        SetB(r, cel1, true);
    klasa.ZakonczPierwszyRaz(r);
}

double sumaKwartalow(const TVXTReport* r, const char* rodzaj)
{
    double suma = 0;
    for (const char* q : Kwartaly)
        suma += F(r, a19(rodzaj) + QLatin1String(q));
    return suma;
}

} // namespace

const TVXTCalcDataPIT16A& TVXTCalcDataPIT16A::Klasa()
{
    static const TVXTCalcDataPIT16A klasa;
    return klasa;
}

void TVXTCalcDataPIT16A::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    naglowek(r, a16);
    pierwszyRaz(*this, r, a16("cel_1"));
}

void TVXTCalcDataPIT16A::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, a16("rok"));
}

const TVXTCalcDataPIT19A& TVXTCalcDataPIT19A::Klasa()
{
    static const TVXTCalcDataPIT19A klasa;
    return klasa;
}

void TVXTCalcDataPIT19A::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetF(r, a19("zaplacona_kwota_skladki_razem"), sumaKwartalow(r, "zaplacona_kwota_skladki_"));
    SetF(r, a19("odliczona_kwota_skladki_razem"), sumaKwartalow(r, "odliczona_kwota_skladki_"));
    // The country is overwritten on every calculation in the active method, replacing anything
    // typed, unless that option is on.
    if (Metoda() == kmAktywna && !Opcje().opcje().opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow)
        SetS(r, a19("kraj_podatnik"), QStringLiteral("POLSKA"));
}

// Only the taxpayer files PIT-19A: another person's report keeps what was typed.
void TVXTCalcDataPIT19A::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    // The year and office are written on every report, but the header and address only on the
    // taxpayer's.
    RokZalacznika(r, a19("rok"));
    SetS(r, a19("urzad"), Globalne().GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    if (r->TypeTag == tpPodatnik) {
        naglowek(r, a19);
        // This prefix is the same one that a19 builds, so the address lands among the form's own
        // cells.
        OsobaDoKomorek(r, QStringLiteral("kom_pit19A_"), AdresPodatnika);
    }
    pierwszyRaz(*this, r, a19("cel_1"));
}

void TVXTCalcDataPIT19A::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, a19("rok"));
}

} // namespace davevo
