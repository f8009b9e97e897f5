#include "calc/formularze_osobne.h"

#include "calc/osoba_formularza.h"
#include "calc/zalacznik_wspolne.h"
#include "platform/report/report_objects.h"

namespace davevo {

namespace {

QString csr(const char* item) { return QStringLiteral("kom_pitCSR_") + QLatin1String(item); }
// One PIT-RB cell name holds a Polish letter, so the names are UTF-8.
QString rb(const char* item) { return QStringLiteral("kom_pitRB_") + QString::fromUtf8(item); }

const char* const KosztyCSR[] = {
    "koszty_sport_klub", "koszty_sport_stypendium", "koszty_sport_impreza",
    "koszty_kultura_instytucja", "koszty_kultura_dzialalnosc",
    "koszty_szkolnictwo_stypendia", "koszty_szkolnictwo_oplaty", "koszty_szkolnictwo_wynagrodzenia",
    "koszty_szkolnictwo_studia", "koszty_szkolnictwo_praktyki",
};

const char* const KosztyRB[] = {
    "koszty_robotow", "koszty_maszyn", "koszty_egrononii", "koszty_zdalnego_zarządzania",
    "koszty_interakcji", "koszty_niematerialnych", "koszty_szkoleniowych", "koszty_oplat",
};

// Half of the qualified costs of robotisation is deducted.
constexpr double ProcentOdliczeniaRB = 50;

// The header text names the variant the report is: the base form or its
// estate variant, which share one layout.
void naglowek(TVXTReport* r, const QString& nag, const QString& forma)
{
    if (report::MemoView* tekst = r->GetFastReportCell(nag))
        tekst->text = r->ReportName == forma ? forma : forma + QLatin1Char('S');
}

// Year, office and the person, the tax number only when it is one; the
// filing box once unless the set came from a bulk import.
void osoba(TVXTReport* r, QString (*c)(const char*))
{
    RokZalacznika(r, c("rok"));
    SetS(r, c("urzad"), TVXTCalcDataBaza::Globalne().GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    TozsamoscZKreatora(r, {c("NIP_podatnik"), c("nazwisko_podatnik"), c("imie_podatnik"), c("data_ur_podatnik")},
                       RegulaIdentyfikatora::TylkoNIP);
}

void pierwszyRaz(const TVXTCalcDataBaza& klasa, TVXTReport* r, const QString& cel1)
{
    if (!TVXTCalcDataBaza::CzyPierwszyRaz(r))
        return;
    if (!TVXTCalcDataBaza::Dane().CzyMasowyImport)
        SetB(r, cel1, true);
    klasa.ZakonczPierwszyRaz(r);
}

template <std::size_t N>
double suma(const TVXTReport* r, QString (*c)(const char*), const char* const (&komorki)[N])
{
    double s = 0;
    for (const char* k : komorki)
        s += F(r, c(k));
    return s;
}

} // namespace

const TVXTCalcDataPITCSR& TVXTCalcDataPITCSR::Klasa()
{
    static const TVXTCalcDataPITCSR klasa;
    return klasa;
}

void TVXTCalcDataPITCSR::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetF(r, csr("koszty_suma"), suma(r, csr, KosztyCSR));
}

void TVXTCalcDataPITCSR::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    naglowek(r, csr("nag"), QStringLiteral("PIT-CSR"));
    osoba(r, csr);
    pierwszyRaz(*this, r, csr("cel_1"));
}

void TVXTCalcDataPITCSR::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, csr("rok"));
}

const TVXTCalcDataPITRB& TVXTCalcDataPITRB::Klasa()
{
    static const TVXTCalcDataPITRB klasa;
    return klasa;
}

void TVXTCalcDataPITRB::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetF(r, rb("koszty_razem"), suma(r, rb, KosztyRB));
    SetF(r, rb("laczne_koszty_art52jbust1i2"), F(r, rb("koszty_razem")) * ProcentOdliczeniaRB * 0.01);
}

void TVXTCalcDataPITRB::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    naglowek(r, rb("nag"), QStringLiteral("PIT-RB"));
    osoba(r, rb);
    OsobaDoKomorek(r, QStringLiteral("kom_pitRB_"), AdresPodatnika);
    pierwszyRaz(*this, r, rb("cel_1"));
}

void TVXTCalcDataPITRB::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, rb("rok"));
}

} // namespace davevo
