/*
 * Builds PDF file names from a stored e-declaration row and produces two printouts from it. The
 * receipt is laid out from a resource layout, its cells are filled from the parsed reply, and it
 * is exported straight to a PDF file. The declaration is restored from the row with its
 * attachments and either shown in the print dialog or exported. ZapiszUPOdoPDF turns every failure
 * into one ReportError with a fixed text. DrukujEDeklaracje throws its own error only when the row
 * cannot be restored and lets other exceptions pass. When asked, placeholder identifiers are
 * emptied before the pages reach the dialog, so printing and export both show them blank.
 */
#include "efiling/edek_masowe_druk.h"

#include "data/deklaracja.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "edeclaration/vxt_report_source.h"
#include "efiling/edek_masowe.h"
#include "efiling/frm_upo.h"
#include "efiling/okno_epodpis.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/db/dataset.h"
#include "platform/report/report_types.h"
#include "platform/shell/services.h"
#include "resources/layout_resources.h"
#include "shell/printing/druk_reguly.h"
#include "shell/printing/frm_druk_deklaracja.h"

#include <QWidget>

namespace davevo {

namespace {

// Reads a column's text by its Latin-1 name, so the column names below can stay plain C strings.
QString tekst(const db::Dataset& t, const char* kolumna) { return t.text(QString::fromLatin1(kolumna)); }

// One text for both the blank-layout check and the catch-all, so a caller sees the same message
// whatever failed.
const QString BladDrukuUPO = QStringLiteral("Błąd podczas odczytu druku urzędowego poświadczenia.");

} // namespace

QString NazwaPdfUPO(const db::Dataset* t)
{
    // A null, closed or empty dataset leaves the name out, giving "UPO dla  za rok …" with two
    // spaces and never the correction mark.
    const bool jest = t && t->active() && !t->isEmpty();
    // Parts are not zero-padded: month 3 and day 5 end the name with "-3-5".
    const QDate dzis = Services::clock().now().date();
    QString nazwa = QStringLiteral("UPO dla ") + (jest ? tekst(*t, "IMIE_NAZW_PESEL_NIP") : QString()) +
                    QStringLiteral(" za rok ") + QString::number(RokPodatkowy) + QStringLiteral(" - ") +
                    QStringLiteral("%1-%2-%3").arg(dzis.year()).arg(dzis.month()).arg(dzis.day());
    // Only a CZY_KOREKTA of exactly 1 marks a correction; any other value, including 2, adds
    // nothing.
    if (jest && t->asInt(QStringLiteral("CZY_KOREKTA")) == 1)
        nazwa += QStringLiteral(" (k)");
    return nazwa;
}

QString NazwaPdfEDeklaracji(const db::Dataset& t)
{
    QString nazwa = QStringLiteral("E-deklaracja ") + tekst(t, "DEKL_GL") + QStringLiteral(" - ") + tekst(t, "NAZWISKO") +
                    QLatin1Char(' ') + tekst(t, "IMIE1") + QStringLiteral(" - ") + tekst(t, "PESEL_NIP");
    if (t.asInt(QStringLiteral("CZY_KOREKTA")) == 1)
        nazwa += QStringLiteral(" (k)");
    // Only this name is made safe here; NazwaPdfUPO returns its text raw and ZapiszUPOdoPDF makes
    // it safe itself.
    return BezpiecznaNazwaPliku(nazwa);
}

void ZapiszUPOdoPDF(QWidget* wlasciciel, const db::Dataset& t, const QString& odpowiedz, const QString& folder,
                    const QString& podatnik, const QString& dataWys)
{
    // The try covers the dialog, layout loading, cell filling and export alike.
    try {
        const DaneUPO u = WyodrebnijDaneUPO(odpowiedz);
        const QString nazwa = BezpiecznaNazwaPliku(NazwaPdfUPO(&t));
        TfrmDrukPotwierdzenie dlg(wlasciciel);
        dlg.SetAlternatywnaNazwaPdf(nazwa);
        dlg.SetVisibleRamka(0, false);
        TVXTReport raport;
        const QByteArray uklad = resources::layoutResource(QStringLiteral("VXT_EDEKL_UPO"));
        // A layout that is missing or only whitespace counts as unreadable; the throw is caught
        // below and rethrown with the same text.
        if (uklad.trimmed().isEmpty())
            throw report::ReportError(BladDrukuUPO);
        raport.SetScript(QString::fromUtf8(uklad));
        // Cell names paired with their values; the time-stamp cell is always written empty.
        const std::pair<const char*, QString> komorki[] = {
            {"kom_info_podatnik", podatnik},
            {"kom_info_deklaracja", KodFormularzaUPO(odpowiedz)},
            {"kom_info_data_wys", dataWys},
            {"kom_upo_id_dokumentu", u.nr_ref_upo},
            {"kom_upo_data", u.data_wplywu},
            {"kom_upo_skrot1", u.skrot_dok},
            {"kom_upo_skrot2", u.skrot_zl_dok},
            {"kom_upo_zgodnie_ze_struktura", u.nazwa_stru},
            {"kom_upo_nip1", u.nip1},
            {"kom_upo_nip2", u.nip2},
            {"kom_upo_urzad_skarbowy", u.kodUrzedu},
            {"kom_upo_stempel_czasu", QString()},
        };
        for (const auto& [komorka, wartosc] : komorki)
            raport.GetCell(QString::fromLatin1(komorka))->SetAsString(wartosc);
        raport.ReportName = nazwa;
        raport.ReportOptions().Description = QStringList{nazwa};
        dlg.DodajRaport(raport);
        // The folder is joined without a separator, so it must end in one, as FolderPdf's "PDF/"
        // does.
        dlg.DrukEksportDoPDFa(folder + nazwa + QStringLiteral(".pdf"), false, false);
    } catch (...) {
        // Every exception, including the one thrown above, is replaced by this one, so the
        // original detail is lost.
        throw report::ReportError(BladDrukuUPO);
    }
}

void WyczyscPusteIdentyfikatory(TVXTReport& raport, const QString& nazwaDeklaracji)
{
    // The existence check leaves layouts without the cell untouched, and only the exact
    // placeholder text is emptied.
    const auto wyczysc = [](TVXTReport& r, const QString& komorka) {
        if (r.CellExists(komorka) && r.GetCell(komorka)->AsString() == PustyIdentyfikator)
            r.GetCell(komorka)->SetAsString(QString());
    };
    // The main form's type comes from the DEKL_GL name; only PIT-37 and PIT-36 have a main-form
    // cell to clear.
    const TDeklaracja rodzaj = TypDeklaracjiZNazwy(nazwaDeklaracji);
    if (rodzaj == dPIT37)
        wyczysc(raport, QStringLiteral("kom_pit37_NIP_PESEL_podatnik"));
    else if (rodzaj == dPIT36)
        wyczysc(raport, QStringLiteral("kom_pit36_NIP_PESEL_podatnik"));
    // Restored attachments are known by the form name their layout gives itself.
    for (int i = 0; i < raport.AnnexList().Count(); ++i) {
        TVXTReport& z = *raport.AnnexList().GetAnnex(i);
        const QString nazwa = WartoscAtrybutu(z.Script(), QStringLiteral("ReportName"));
        if (nazwa == QLatin1String("PIT/O"))
            wyczysc(z, QStringLiteral("kom_pitO_NIP_PESEL_podatnik"));
        else if (nazwa == QLatin1String("PIT/ZG"))
            wyczysc(z, QStringLiteral("kom_pitZG_NIP_PESEL_podatnik"));
    }
}

void DrukujEDeklaracje(QWidget* wlasciciel, const db::Dataset& t, bool doPdf, const QString& folder, bool bezDziewiatek)
{
    TVXTReport raport;
    // Any later exception from the dialog or export is not wrapped and reaches the caller as is.
    if (!WczytajDeklaracjeZRekordu(raport, t))
        throw report::ReportError(QStringLiteral("Nie można odtworzyć deklaracji z zapisanych danych."));
    if (bezDziewiatek)
        WyczyscPusteIdentyfikatory(raport, tekst(t, "DEKL_GL"));
    PodstawDaneUPO(raport, t);
    TfrmDrukDeklaracja dlg(wlasciciel);
    for (int i : {5, 6, 7, 8, 9})
        dlg.SetVisibleRamka(i, false);
    // The main form is added first, then each attachment in list order, which fixes the page order
    // of the print and the PDF.
    dlg.DodajRaportEdeklaracjia(raport.Report());
    for (int i = 0; i < raport.AnnexList().Count(); ++i) {
        TVXTReport* z = raport.AnnexList().GetAnnex(i);
        PodstawDaneUPO(*z, t);
        dlg.DodajRaportEdeklaracjia(z->Report());
    }
    // The shared margin is switched on only when there is at least one attachment.
    if (raport.AnnexList().Count() > 0)
        dlg.SetWspolnyMargines(true);
    const QString nazwa = NazwaPdfEDeklaracji(t);
    dlg.SetAlternatywnaNazwaPdf(nazwa);
    if (doPdf)
        dlg.DrukEksportDoPDFa(folder + nazwa + QStringLiteral(".pdf"), false, false);
    else
        dlg.Pokaz();
    // Brings the owning window back to the front after the dialog or export, when there is an
    // owner.
    if (wlasciciel)
        wlasciciel->raise();
}

} // namespace davevo
