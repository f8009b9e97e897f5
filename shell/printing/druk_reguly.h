#pragma once

// The rules of the print dialogs that need no window: the paper sizes, the
// page list of a chosen range, the passes of two-sided printing by hand, the
// status texts of the preview and the names proposed for PDF files.

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

namespace davevo {

struct RozmiarPapieru {
    const char* nazwa;
    int szerokosc; // millimetres
    int wysokosc;
    int kod; // the system's paper code
};

// The paper sizes offered by the print dialogs, in list order.
inline constexpr std::array<RozmiarPapieru, 2> RozmiaryPapieru = {{
    {"A3  297 x 420 mm", 297, 420, 8},
    {"A4  210 x 297 mm", 210, 297, 9},
}};

// The page numbers from `od` to `doStrony` joined by commas; empty when the
// whole range 1..liczbaStron was chosen (the printer then prints everything).
QString ListaWybranychStron(int od, int doStrony, int liczbaStron);

// The page numbers of a list as printed ("2,3,4"); every page of `liczbaStron`
// when the list is empty.
QList<int> StronyZListy(const QString& lista, int liczbaStron);

// The two passes of two-sided printing on a printer that prints one side:
// the first pass prints the odd pages (stronaWierzch) or the even ones in
// normal order; the second prints the other side, in reverse order when the
// sheets come out stacked from the first page ("od początku"), whichever
// side went first: the stacking alone decides how the sheets go back in.
struct PrzebiegiDwustronne {
    QList<int> pierwszy;
    QList<int> drugi;
};
PrzebiegiDwustronne PrzebiegiDrukuDwustronnego(int liczbaStron, bool stronaWierzch, bool kolejnoscPierwsza);

// A report name usable in file names: "(" and ")" become "_", "/" becomes "-".
QString OczyscNazweRaportu(const QString& nazwa);

// A file name built from personal data or form names made safe to use as
// the last part of a path: "/" becomes "-" (as in "PIT-O"), other path
// separators and control characters are dropped, leading dots and blanks
// are removed. Never empty: "Druk PDF" stands in for nothing left.
QString BezpiecznaNazwaPliku(const QString& nazwa);

// "Strona %d z %d".
QString TekstStrony(int strona, int liczbaStron);
// The zoom as shown: "75 %" for whole percents, else two decimals with the
// locale's separator ("72,50 %").
QString TekstPowiekszenia(double powiekszenie, const QLocale& locale = QLocale());

// What the proposed PDF name is made of, supplied by the wizard window when
// one exists.
struct DaneNazwyPdf {
    bool kreatorIstnieje = false;
    bool pokazanyRaport = false; // the on-screen form shows a report
    QString imie;
    QString nazwisko;
    QString nazwaFormularza; // printed name of the shown report's form kind
};
using ZrodloNazwyPdf = std::function<DaneNazwyPdf()>;
// The wizard window registers its source here; none: no wizard window.
void UstawZrodloNazwyPdf(ZrodloNazwyPdf zrodlo);
DaneNazwyPdf BiezaceDaneNazwyPdf();

// The name the preview's PDF button proposes when the caller gave none.
QString ProponowanaNazwaPdf(const DaneNazwyPdf& dane, const QDate& dzisiaj, int rokPodatkowy);

} // namespace davevo
