/*
 * Helpers shared by the annex calculations. They put the identifier, names, birth date and year
 * into a report from the wizard's global values or from the master return. They also count or sum
 * the copies of an annex that belong to the same person in the master's annex list.
 */
#include "calc/zalacznik_wspolne.h"

#include "calc/opcje_obliczen.h"
#include "forms/vxt_annex_list.h"

namespace davevo {

namespace {

// A tax number has ten characters, a PESEL eleven.
constexpr int DlugoscNIP = 10;

const QString RokDeklaracyjny = QStringLiteral("rok_deklaracyjny");

} // namespace

void IdentyfikatorDoKomorki(TVXTReport* r, const QString& komorka, const QString& id, RegulaIdentyfikatora regula)
{
    // TylkoNIP writes nothing unless the trimmed identifier has ten characters, so an 11-character
    // PESEL leaves the cell as it was; the untrimmed text is what gets written.
    if (regula == RegulaIdentyfikatora::TylkoNIP && id.trimmed().size() != DlugoscNIP)
        return;
    SetS(r, komorka, id);
    // ZawszeZEtykieta also rewrites the caption with whichever of the two texts
    // EtykietaIdentyfikatora picks for the identifier.
    if (regula == RegulaIdentyfikatora::ZawszeZEtykieta)
        K(r, komorka)->CellText = TVXTCalcDataBaza::EtykietaIdentyfikatora(
            id, QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s>(niepotrzebne skreślić) podatnika"),
            QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> (niepotrzebne skreślić) podatnika"));
}

void RokZalacznika(TVXTReport* r, const QString& komorkaRoku)
{
    SetI(r, komorkaRoku, TVXTCalcDataBaza::Globalne().GetWartoscAsInteger(RokDeklaracyjny));
}

void RokZalacznikaNaWydruku(TVXTReport* r, const QString& komorkaRoku)
{
    // With the option set the printout shows the declared year plus one; otherwise the cell keeps
    // what was loaded.
    if (Opcje().opcje().opcje_stosujObecnyRok_save)
        SetI(r, komorkaRoku, TVXTCalcDataBaza::Globalne().GetWartoscAsInteger(RokDeklaracyjny) + 1);
}

void TozsamoscZKreatora(TVXTReport* r, const KomorkiTozsamosci& cele, RegulaIdentyfikatora regula)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    // A taxpayer report reads the pod_ values; any other type tag reads the mal_ ones.
    const QString o = r->TypeTag == tpPodatnik ? QStringLiteral("pod") : QStringLiteral("mal");
    IdentyfikatorDoKomorki(r, cele.identyfikator, g.GetWartoscAsString(o + QStringLiteral("_PESEL_NIP")), regula);
    SetS(r, cele.nazwisko, g.GetWartoscAsString(o + QStringLiteral("_Nazwisko")));
    SetS(r, cele.imie, g.GetWartoscAsString(o + QStringLiteral("_Imie1")));
    K(r, cele.dataUrodzenia)->SetAsDate(g.GetWartoscAsDate(o + QStringLiteral("_dataur")));
}

void TozsamoscZMastera(TVXTReport* r, const KomorkiTozsamosci& cele)
{
    const TVXTReport* m = r->MasterReport();
    if (!m)
        return;
    // A PIT-36 or PIT-36S master has cells per person; any other master is read from the PIT-36L
    // taxpayer cells, whatever the type tag.
    const bool pit36 = m->ReportName == QLatin1String("PIT-36") || m->ReportName == QLatin1String("PIT-36S");
    KomorkiTozsamosci zrodlo;
    if (pit36) {
        const QString kto = r->TypeTag == tpPodatnik ? QStringLiteral("podatnik") : QStringLiteral("malz");
        zrodlo = {QStringLiteral("kom_pit36_NIP_PESEL_") + kto, QStringLiteral("kom_pit36_nazwisko_") + kto,
                  QStringLiteral("kom_pit36_imie_") + kto, QStringLiteral("kom_pit36_data_ur_") + kto};
    } else {
        zrodlo = {QStringLiteral("kom_pit36L_NIP_podatnik"), QStringLiteral("kom_pit36L_nazwisko_podatnik"),
                  QStringLiteral("kom_pit36L_imie_podatnik"), QStringLiteral("kom_pit36L_data_ur_podatnik")};
    }
    IdentyfikatorDoKomorki(r, cele.identyfikator, S(m, zrodlo.identyfikator), RegulaIdentyfikatora::TylkoNIP);
    SetS(r, cele.nazwisko, S(m, zrodlo.nazwisko));
    SetS(r, cele.imie, S(m, zrodlo.imie));
    K(r, cele.dataUrodzenia)->SetAsDate(K(m, zrodlo.dataUrodzenia)->AsDate());
}

void PierwszyRazBezDomyslnych(const TVXTCalcDataBaza& klasa, TVXTReport* r)
{
    if (TVXTCalcDataBaza::CzyPierwszyRaz(r))
        klasa.ZakonczPierwszyRaz(r);
}

int LiczbaKopiiOsoby(const TVXTReport* r)
{
    const TVXTReport* m = r->MasterReport();
    // Without a master the report counts as a single copy.
    return m ? m->AnnexList().CountReportByName(r->ReportName, r->TypeTag) : 1;
}

double SumaKopiiOsoby(const TVXTReport* r, const QString& komorka)
{
    const TVXTReport* m = r->MasterReport();
    // Without a master the report's own cell stands for the sum.
    return m ? m->AnnexList().SumCellByNameFloat(r->ReportName, komorka, r->TypeTag, nullptr) : F(r, komorka);
}

double SumaZalacznikowOsoby(const TVXTReport* r, const QString& formularz, const QString& komorka)
{
    const TVXTReport* m = r->MasterReport();
    return m ? m->AnnexList().SumCellByNameFloat(formularz, komorka, r->TypeTag, nullptr) : 0;
}

bool CzyOstatniaKopia(const TVXTReport* r)
{
    // Copies are numbered from 0: of three copies, number 2 is the last; without a master, copy 0
    // is the last.
    return r->ReportNumber == LiczbaKopiiOsoby(r) - 1;
}

} // namespace davevo
