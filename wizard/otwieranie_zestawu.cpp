/*
 * Opens a saved set into a fresh wizard window and provides two read-only helpers, one listing
 * step nodes that have no registered class and one listing every cell. A report's identity in the
 * initialised list is the decimal text of Tag, TypeTag and ReportNumber joined together. The list
 * is first filled with every identity in a fixed range while the document loads, then replaced
 * with the identities of the reports actually loaded.
 */
#include "wizard/otwieranie_zestawu.h"

#include "calc/zestaw_obliczeniowy.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "platform/xml/document.h"
#include "wizard/krok_kreatora.h"
#include "wizard/okno_kreatora.h"

#include <QRegularExpression>

namespace davevo {

namespace {

QString kluczRaportu(const TVXTReport* r)
{
    // No separator is used: Tag 12, TypeTag 1 and number 0 give "1210". This is the same form the
    // fill loop in OtworzZestawWOknie produces.
    return QString::number(r->Tag) + QString::number(r->TypeTag) + QString::number(r->ReportNumber);
}

QString nazwaRaportu(const TVXTReport* r)
{
    QString nazwa = r->ReportName;
    // The spouse's copy 1 of "PIT-38" is named "PIT-38:M:1"; a taxpayer's first copy keeps the
    // plain name.
    if (r->TypeTag == tpMalzonek)
        nazwa += QStringLiteral(":M");
    if (r->ReportNumber != 0)
        nazwa += QLatin1Char(':') + QString::number(r->ReportNumber);
    return nazwa;
}

} // namespace

bool OtworzZestawWOknie(const std::function<OknoKreatora*()>& utworz, QStringList& deklaracjeZainicjowane,
                        const std::function<bool(OknoKreatora&)>& wczytaj, const std::function<void()>& osadz)
{
    deklaracjeZainicjowane.clear();
    // 45 × 3 × 11 = 1485 keys: Tag 0–44, TypeTag 0–2 and ReportNumber 0–10, all in kluczRaportu's
    // form.
    for (int i = 0; i <= 44; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 10; ++k)
                deklaracjeZainicjowane << QString::number(i) + QString::number(j) + QString::number(k);

    OknoKreatora* nowe = utworz();
    if (!nowe)
        return false;
    OknoKreatora& okno = *nowe;
    // The flag is set before the document is read. On a failed read only the flag is reset; the
    // window is not shown and stays with whatever `utworz` gave it to.
    okno.SetWczytywanie(true);
    if (!wczytaj(okno)) {
        okno.SetWczytywanie(false);
        return false;
    }
    TKreatorDane& dane = okno.Dane();
    // Taken from the loaded global values before the method is set, because setting the method
    // seeds the steps.
    dane.DeklaracjaPracodawcy = TypDeklaracjiZNazwy(dane.Globalne().GetWartoscAsString(QStringLiteral("pit_pracodawcy")));
    okno.SetMetoda(dane.Metoda());
    if (osadz)
        osadz();
    // The steps are rebuilt from the loaded data before the window shows and starts, so Start
    // shows the loaded set's steps.
    okno.Lista().AfterLoad();
    okno.show();
    okno.Lista().Start();
    okno.SetWczytywanie(false);

    // Only now, after the flag is cleared, does the list hold just the identities of the loaded
    // reports and their attachments.
    deklaracjeZainicjowane.clear();
    TDeklaracjeLista& lista = okno.Deklaracje();
    for (int i = 0; i < lista.Count(); ++i) {
        TVXTReport* raport = lista.GetReport(i);
        deklaracjeZainicjowane << kluczRaportu(raport);
        for (int j = 0; j < raport->AnnexList().Count(); ++j)
            deklaracjeZainicjowane << kluczRaportu(raport->AnnexList().Items(j));
    }
    okno.WczytajListeDeklaracji();
    okno.PrzeliczListeDeklaracji();
    return true;
}

void PoOtwarciuZestawu(OknoKreatora& okno)
{
    // Only the guided method rebuilds the later steps; every other method only gets the forms
    // caption.
    if (okno.Metoda() == kmKreator) {
        okno.UstawNazweZakladkiKreatora(QStringLiteral(" Kreator "));
        okno.Lista().UpdateKrokiFromCurrent();
    } else {
        okno.UstawNazweZakladkiKreatora(QStringLiteral(" Aktywne deklaracje "));
    }
}

QStringList KrokiNiezbudowane(const QString& tekstDokumentu)
{
    // The lazy group keeps the text before the first "_digits_digits_digits_" run:
    // "fmKreatorKrok_Abc_1_2_3_x" yields "fmKreatorKrok_Abc". Names that do not match are skipped.
    static const QRegularExpression klucz(QStringLiteral("^(fmKreatorKrok.+?)_\\d+_\\d+_\\d+_.*$"));
    QStringList brak;
    try {
        const xml::Document d = xml::Document::parse(tekstDokumentu.toUtf8());
        for (const xml::Element& w : d.root().firstChild(C_XMLKroki).children()) {
            const QRegularExpressionMatch m = klucz.match(w.name());
            const KlasaKroku* klasa = m.hasMatch() ? KlasaKroku::Ramka(m.captured(1)) : nullptr;
            // Each unknown class is listed once, in the order its first node appears.
            if (m.hasMatch() && !klasa && !brak.contains(m.captured(1)))
                brak << m.captured(1);
        }
    } catch (const std::exception&) {
    }
    return brak;
}

QStringList KomorkiZestawu(const TDeklaracjeLista& lista)
{
    QStringList linie;
    auto wypisz = [&linie](const TVXTReport* r, const QString& nazwa) {
        for (const TVXTCustomCell* cell : r->AllCells())
            linie << nazwa + QLatin1Char('\t') + cell->name() + QLatin1Char('\t') +
                         ZestawObliczeniowy::TekstKomorki(cell);
    };
    for (int i = 0; i < lista.Count(); ++i) {
        const TVXTReport* glowny = lista.GetReport(i);
        const QString nazwaGlownego = nazwaRaportu(glowny);
        wypisz(glowny, nazwaGlownego);
        for (int j = 0; j < glowny->AnnexList().Count(); ++j) {
            const TVXTReport* z = glowny->AnnexList().Items(j);
            // Attachments of the first main report carry only their own name; later ones get
            // "MAIN>" in front.
            wypisz(z, (i == 0 ? QString() : nazwaGlownego + QLatin1Char('>')) + nazwaRaportu(z));
        }
    }
    return linie;
}

} // namespace davevo
