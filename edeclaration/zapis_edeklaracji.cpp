/*
 * Stores a generated e-declaration in the tblEDek table, and restores a report from such a record.
 * ZapiszEDeklaracje looks for an earlier record by person and/or employer, form name, correction
 * flag and birth date. With no match, or for a correction, it appends a new record. A sent and not
 * rejected record is kept untouched; any other match is overwritten with the sending state
 * cleared. zapiszTresc writes the XML and layout texts shared by both store paths.
 * WczytajDeklaracjeZRekordu reads those layouts back.
 */
#include "edeclaration/zapis_edeklaracji.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/procedury_wspolne.h"
#include "platform/shell/services.h"

#include <QRegularExpression>

#include <stdexcept>

namespace davevo {

namespace {

// These codes, like an empty code, mark a sent record as not rejected, which blocks its
// replacement.
const QStringList StatusyWyslanej = {QStringLiteral("200"), QStringLiteral("301"), QStringLiteral("302"),
                                     QStringLiteral("303"), QStringLiteral("304"), QStringLiteral("305"),
                                     QStringLiteral("306")};

// Returns an empty string when there are no annexes. WczytajDeklaracjeZRekordu splits on the same
// separator.
QString tekstyZalacznikow(ReportSource* raport)
{
    QStringList teksty;
    for (int i = 0; i < raport->AnnexCount(); ++i)
        teksty << raport->Annex(i)->LayoutText();
    return teksty.join(SeparatorZalacznikow);
}

// Writes the content columns shared by a new record and a replaced one; DATA holds the storing
// time to the minute.
void zapiszTresc(db::Dataset& t, TEDeklaracja& w, const QString& urzad, const QString& nazwaFormularza,
                 const QString& krs, double kwota1Proc, double kwotaAut)
{
    ReportSource* raport = w.AktywnaDeklaracja;
    t.setValue(QStringLiteral("DEKL_GL"), nazwaFormularza);
    // The XML text as TrescEDeklaracji returns it, with empty default namespaces removed.
    t.setValue(QStringLiteral("TRESC_PODPISANA"), TrescEDeklaracji(w));
    t.setValue(QStringLiteral("DATA"), Services::clock().now().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    t.setValue(QStringLiteral("US"), urzad);
    t.setValue(QStringLiteral("CZY_KOREKTA"), w.czyKorekta ? 1 : 0);
    t.setValue(QStringLiteral("DANE"), raport->LayoutText());
    t.setValue(QStringLiteral("DANE_ZAL"), tekstyZalacznikow(raport));
    t.setValue(QStringLiteral("WYBRANY_KRS"), krs);
    t.setValue(QStringLiteral("KWOTA_1PROC"), kwota1Proc);
    t.setValue(QStringLiteral("KWOTA_AUT"), kwotaAut);
}

// Refreshing rereads the rows; the stored record stays the current one.
void odswiez(db::Dataset& t)
{
    // refresh can move the cursor, so the record is found again by its ID.
    const QVariant id = t.value(QStringLiteral("ID"));
    t.refresh();
    t.locate(QStringLiteral("ID"), id);
}

// A silent run stores row after row and reopens the table when it ends, so
// the taxpayer's record is not reread after each store (rereading every row
// for every record made a bulk run slow with its size); the stored record
// stays the current one either way.
void odswiezPoZapisie(db::Dataset& t, const TEDeklaracja& w, bool czyMalzonek)
{
    // Spouse records are refreshed even in a silent run.
    if (!(w.SilentGrabber && !czyMalzonek))
        odswiez(t);
}

} // namespace

QString TrescEDeklaracji(const TEDeklaracja& writer)
{
    // Example: `<a xmlns="">` becomes `<a>`. The match ignores case.
    QString tekst = QString::fromUtf8(writer.Dokument().serialise());
    static const QRegularExpression pustaPrzestrzen(QStringLiteral(" xmlns=\"\""),
                                                    QRegularExpression::CaseInsensitiveOption);
    return tekst.remove(pustaPrzestrzen);
}

void ZapiszEDeklaracje(TEDeklaracja& w, const QString& imie, const QString& nazwisko, double dataUrodzenia,
                       const QString& nipPesel, const QString& urzad, const QString& nazwaFormularza,
                       bool czyMalzonek, const QString& krs, double kwota1Proc, double kwotaAut,
                       const QString& pracNazwa, const QString& pracNip)
{
    // Fails loudly rather than storing nothing.
    if (!dmBazaDanych)
        throw std::runtime_error("Baza danych nie jest otwarta.");
    db::Dataset& t = dmBazaDanych->tblEDek;
    // Opens the table on demand.
    if (!t.active())
        t.open();
    const int korekta = w.czyKorekta ? 1 : 0;
    // The birth date is compared as text in the same yyyy-mm-dd form that DATA_UR stores.
    const QString dataUr = TEDeklaracja::DataXML(dataUrodzenia);
    // Blank identifiers count as absent.
    const bool jestIdentyfikator = !TEDeklaracja::Przytnij(nipPesel).isEmpty();
    const bool jestPracodawca = !TEDeklaracja::Przytnij(pracNip).isEmpty();

    const auto szukajOsoby = [&] {
        return t.locate({"IMIE1", "NAZWISKO", "PESEL_NIP", "DEKL_GL", "CZY_KOREKTA", "DATA_UR"},
                        {imie, nazwisko, nipPesel, nazwaFormularza, korekta, dataUr});
    };
    const auto szukajPracodawcy = [&] {
        return t.locate({"PRAC_NIP", "PRAC_NAZWA", "DEKL_GL", "CZY_KOREKTA", "DATA_UR"},
                        {pracNip, pracNazwa, nazwaFormularza, korekta, dataUr});
    };
    bool znaleziony = false;
    // Both present: one search over all eight columns. Neither present: the person search and,
    // only if it succeeds, the employer search. Only one present: that one search.
    if (jestIdentyfikator && jestPracodawca)
        znaleziony = t.locate({"IMIE1", "NAZWISKO", "PESEL_NIP", "PRAC_NIP", "PRAC_NAZWA", "DEKL_GL", "CZY_KOREKTA",
                               "DATA_UR"},
                              {imie, nazwisko, nipPesel, pracNip, pracNazwa, nazwaFormularza, korekta, dataUr});
    else if (!jestIdentyfikator && !jestPracodawca)
        znaleziony = szukajOsoby() && szukajPracodawcy();
    else if (!jestPracodawca)
        znaleziony = szukajOsoby();
    else
        znaleziony = szukajPracodawcy();

    // A silent run gets the keyword (ADD, EXIST or EDIT) appended to its list; otherwise a message
    // box is shown.
    const auto zglos = [&](const char* slowo, const QString& komunikat) {
        if (w.SilentGrabber)
            *w.SilentGrabber << QString::fromLatin1(slowo);
        else
            KomunikatOK(komunikat, 1);
    };

    // A correction is always a record of its own.
    if (!znaleziony || w.czyKorekta) {
        TKreatorDaneNode& g = w.FDane->Globalne();
        // The stored names, birth date and identifier come from the wizard's globals under "mal_"
        // or "pod_", not from the arguments used for the search.
        const QString p = czyMalzonek ? QStringLiteral("mal_") : QStringLiteral("pod_");
        t.append();
        t.setValue(QStringLiteral("IMIE1"), g.GetWartoscAsString(p + QStringLiteral("Imie1")));
        t.setValue(QStringLiteral("NAZWISKO"), g.GetWartoscAsString(p + QStringLiteral("Nazwisko")));
        t.setValue(QStringLiteral("DATA_UR"), TEDeklaracja::DataXML(g.GetWartoscAsDate(p + QStringLiteral("dataur"))));
        t.setValue(QStringLiteral("PESEL_NIP"), g.GetWartoscAsString(p + QStringLiteral("PESEL_NIP")));
        if (czyMalzonek) {
            t.setValue(QStringLiteral("ID_PODATNIKA_DB"), g.GetWartoscAsInteger(QStringLiteral("mal_DBID")));
        } else {
            // With an employer NIP, the record is tied to prac_DBID, else to pod_DBID. Employer
            // columns are written only for a non-spouse record.
            t.setValue(QStringLiteral("ID_PODATNIKA_DB"),
                       g.GetWartoscAsInteger(jestPracodawca ? QStringLiteral("prac_DBID") : QStringLiteral("pod_DBID")));
            t.setValue(QStringLiteral("PRAC_NAZWA"), pracNazwa);
            t.setValue(QStringLiteral("PRAC_NIP"), pracNip);
        }
        zapiszTresc(t, w, urzad, nazwaFormularza, krs, kwota1Proc, kwotaAut);
        t.post();
        odswiezPoZapisie(t, w, czyMalzonek);
        zglos("ADD", QStringLiteral("e-Deklaracja została utworzona: ") + nazwaFormularza + QStringLiteral(" dla ") +
                         ImieNazwPeselNip(t));
        return;
    }

    // A record sent and not rejected stays as it is, in a silent run too.
    const QString kodBledu = t.text(QStringLiteral("KOD_BLEDU"));
    // Example: a record with DATA_WYS set and an empty or listed code is kept. One with DATA_WYS
    // set but another code, or with no DATA_WYS, is overwritten below.
    if (!t.text(QStringLiteral("DATA_WYS")).isEmpty() && (kodBledu.isEmpty() || StatusyWyslanej.contains(kodBledu))) {
        zglos("EXIST", QStringLiteral("e-Deklaracja  ") + nazwaFormularza + QStringLiteral(" dla ") +
                           ImieNazwPeselNip(t) + QStringLiteral("  ") + QStringLiteral("NIE została utworzona.") +
                           QStringLiteral("\r\n\r\n") +
                           QStringLiteral("Istnieje już formularz o tej samej nazwie wysłany do Urzędu Skarbowego.") +
                           QStringLiteral("\r\n\r\n") +
                           QStringLiteral("Aby ponownie utworzyć e-Deklarację usuń najpierw już istniejącą."));
        return;
    }

    t.edit();
    // Clearing the sending columns makes the replaced record count as unsent again.
    for (const char* kolumna : {"DATA_WYS", "NR_REF", "NR_REF_UPO", "KOD_BLEDU"})
        t.setValue(QString::fromLatin1(kolumna), QString());
    zapiszTresc(t, w, urzad, nazwaFormularza, krs, kwota1Proc, kwotaAut);
    t.post();
    odswiezPoZapisie(t, w, czyMalzonek);
    zglos("EDIT", QStringLiteral("e-Deklaracja została zastąpiona: ") + nazwaFormularza + QStringLiteral(" dla ") +
                      ImieNazwPeselNip(t));
}

bool WczytajDeklaracjeZRekordu(ReportSource& raport, const db::Dataset& tabela)
{
    try {
        // The main layout is restored before any annex.
        raport.RestoreFromLayout(tabela.text(QStringLiteral("DANE")));
        const QString zal = tabela.text(QStringLiteral("DANE_ZAL"));
        // An empty DANE_ZAL adds no annexes.
        if (!zal.isEmpty()) {
            QStringList czesci;
            PodzielTekstWg(zal, SeparatorZalacznikow, czesci);
            for (const QString& czesc : czesci)
                raport.AddAnnexFromLayout(czesc);
        }
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace davevo
