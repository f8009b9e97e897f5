#pragma once

// What the bulk e-filing window prints and exports: the receipt of a row as
// a PDF file, and a stored e-declaration restored onto its form with a
// caption saying when it was created or sent (to the print dialog, or to a
// PDF file). File names built from the row's personal data are made safe;
// the folder is always the caller's.

#include <QString>

class QWidget;

namespace davevo {

namespace db { class Dataset; }
class TVXTReport;

inline constexpr QStringView PustyIdentyfikator = u"9999999999";

// "UPO dla <name> za rok <tax year> - <y-m-d of today, no leading zeros>[ (k)]".
QString NazwaPdfUPO(const db::Dataset* t);
// "E-deklaracja <form> - <surname> <first name> - <PESEL/NIP>[ (k)]".
QString NazwaPdfEDeklaracji(const db::Dataset& t);

// Exports the receipt of a reply to "<folder><name>.pdf". Any failure throws
// report::ReportError with "Błąd podczas odczytu druku urzędowego poświadczenia.".
void ZapiszUPOdoPDF(QWidget* wlasciciel, const db::Dataset& t, const QString& odpowiedz, const QString& folder,
                    const QString& podatnik, const QString& dataWys);

// Empties the taxpayer's identifier cells that hold the placeholder (main
// form PIT-37/PIT-36, attachments PIT/O and PIT/ZG found by their layout's name).
void WyczyscPusteIdentyfikatory(TVXTReport& raport, const QString& nazwaDeklaracji);

// Restores the current row's declaration with its attachments and prints it
// through the print dialog, or exports it to "<folder><name>.pdf".
void DrukujEDeklaracje(QWidget* wlasciciel, const db::Dataset& t, bool doPdf, const QString& folder, bool bezDziewiatek);

} // namespace davevo
