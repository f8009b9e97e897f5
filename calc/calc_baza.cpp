/*
 * Stores and restores a report's editable cells in the open set's wizard data, one node per report
 * key, and provides the helpers the form classes use. LoadData and SaveData walk the editable
 * cells and pick the typed getter or setter by control type. They also keep an extra list per cell
 * as newline-joined text. Keys come from KluczRaportu. The options' first-time list holds
 * KluczPierwszegoRazu keys, and ZakonczPierwszyRaz adds one and then saves. Dane throws when no
 * set is open, so every path that reaches it needs AktualneDaneKreatora set.
 */
#include "calc/calc_baza.h"

#include "calc/opcje_obliczen.h"
#include "forms/look.h"

#include <stdexcept>

namespace davevo {

// When ABezMastera is false this recurses up the master chain, so an attachment's key begins with
// its master's full key. Example: master PIT37 with TypeTag 1 and number 0, attachment PIT/O with
// TypeTag 2 and number 1, gives PIT37_1_0_zal_PIT/O_2_1, which becomes PIT37_1_0_zal_PIT_O_2_1.
QString TVXTCalcDataBaza::KluczRaportu(const TVXTReport* AReport, bool ABezMastera)
{
    QString klucz;
    if (!ABezMastera && AReport->MasterReport())
        klucz = KluczRaportu(AReport->MasterReport(), false) + QStringLiteral("_zal_");
    klucz += AReport->ReportName + QLatin1Char('_') + QString::number(AReport->TypeTag) + QLatin1Char('_')
             + QString::number(AReport->ReportNumber);
    // Polish letters and the minus sign of a negative number are also turned into underscores.
    for (QChar& c : klucz) {
        const ushort u = c.unicode();
        const bool dozwolony = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!dozwolony)
            c = QLatin1Char('_');
    }
    return klucz;
}

QString TVXTCalcDataBaza::KluczPierwszegoRazu(const TVXTReport* AReport)
{
    return QString::number(AReport->Tag) + QString::number(AReport->TypeTag) + QString::number(AReport->ReportNumber);
}

// Throws std::logic_error instead of returning an empty document, so a calculation with no set
// open stops at once.
TKreatorDane& TVXTCalcDataBaza::Dane()
{
    if (!AktualneDaneKreatora)
        throw std::logic_error("A form is calculated while no declaration set is open");
    return *AktualneDaneKreatora;
}

void TVXTCalcDataBaza::LoadData(TVXTReport* AReport) const
{
    TKreatorDane& dane = Dane();
    const QString pelny = KluczRaportu(AReport, false);
    // Reads the node under the full key when it exists, otherwise the node under the key without
    // the master chain. SaveData writes only under the full key, so after one save the full key is
    // used.
    TKreatorDaneNode& wezel = dane.GetKrok(dane.JestKrok(pelny) ? pelny : KluczRaportu(AReport, true));
    for (TVXTCustomCell* cell : AReport->AllCells()) {
        // Only editable cells are loaded; fixed and computed cells keep what the calculation gives
        // them.
        if (cell->CellType != etEditable)
            continue;
        const QString nazwa = cell->name();
        switch (cell->ControlType()) {
        case ctNone:
            // A cell with no control gets no value, but its extra list below is still read.
            break;
        case ctCheckBox:
            cell->SetAsBoolean(wezel.GetWartoscAsBoolean(nazwa));
            break;
        case ctDate:
            cell->SetAsDate(wezel.GetWartoscAsDate(nazwa));
            break;
        case ctFloat:
        case ctMoney:
            cell->SetAsFloat(wezel.GetWartoscAsFloat(nazwa));
            break;
        case ctInteger:
        case ctPlusMinusCheckBox:
            cell->SetAsInteger(wezel.GetWartoscAsInteger(nazwa));
            break;
        case ctString:
            cell->SetAsString(wezel.GetWartoscAsString(nazwa));
            break;
        }
        // The extra values are one newline-joined string under NAME_EXT. An empty string gives an
        // empty list, not the one-empty-item list that QString::split would return.
        const QString ext = wezel.GetWartoscAsString(nazwa + QStringLiteral("_EXT"));
        cell->CellValueExt = ext.isEmpty() ? QStringList() : ext.split(QLatin1Char('\n'));
    }
}

void TVXTCalcDataBaza::SaveData(TVXTReport* AReport) const
{
    TKreatorDaneNode& wezel = Dane().GetKrok(KluczRaportu(AReport, false));
    for (TVXTCustomCell* cell : AReport->AllCells()) {
        if (cell->CellType != etEditable)
            continue;
        const QString nazwa = cell->name();
        switch (cell->ControlType()) {
        case ctNone:
            break;
        case ctCheckBox:
            wezel.SetWartoscAsBoolean(nazwa, cell->RealAsBoolean());
            break;
        case ctDate:
            wezel.SetWartoscAsDate(nazwa, cell->RealAsDate());
            break;
        case ctFloat:
        case ctMoney:
            wezel.SetWartoscAsFloat(nazwa, cell->RealAsFloat());
            break;
        case ctInteger:
        case ctPlusMinusCheckBox:
            wezel.SetWartoscAsInteger(nazwa, cell->RealAsInteger());
            break;
        case ctString:
            wezel.SetWartoscAsString(nazwa, cell->RealAsString());
            break;
        }
        // trimmed drops surrounding whitespace, so a list of only empty items is stored as an
        // empty string and loads back as an empty list.
        wezel.SetWartoscAsString(nazwa + QStringLiteral("_EXT"), cell->CellValueExt.join(QLatin1Char('\n')).trimmed());
    }
}

void TVXTCalcDataBaza::EnableEditCell(TVXTReport* AReport, const QString& cellName)
{
    TVXTCustomCell* cell = AReport->GetCell(cellName);
    cell->SetCellType(etEditable);
    cell->color = VXTCellTypeColors(etEditable);
}

void TVXTCalcDataBaza::DisableEditCell(TVXTReport* AReport, const QString& cellName)
{
    TVXTCustomCell* cell = AReport->GetCell(cellName);
    cell->SetCellType(etConst);
    cell->color = report::kColorWhite;
    // The reset depends on the cell's class. The casts are tried in this order, and a cell of a
    // class derived from one of these types gets the first reset that matches.
    if (dynamic_cast<TVXTCellMoney*>(cell))
        cell->SetAsFloat(0);
    else if (dynamic_cast<TVXTCellInteger*>(cell))
        cell->SetAsInteger(0);
    else if (dynamic_cast<TVXTCheckBox*>(cell))
        cell->SetAsBoolean(false);
    else if (dynamic_cast<TVXTCellString*>(cell))
        cell->SetAsString(QString());
    else if (dynamic_cast<TVXTCellDate*>(cell))
        cell->SetAsDate(0);
}

bool TVXTCalcDataBaza::CzyPierwszyRaz(const TVXTReport* AReport)
{
    // The report counts as new while its key is absent from the global list. Only
    // ZakonczPierwszyRaz adds keys, so the first-time defaults run once per key.
    return Opcje().global_deklaracjeZainicjowanePierwszyRaz().indexOf(KluczPierwszegoRazu(AReport)) < 0;
}

void TVXTCalcDataBaza::ZakonczPierwszyRaz(TVXTReport* AReport) const
{
    // The key is appended before the entries are saved. A second call appends the key again;
    // indexOf still finds it.
    Opcje().global_deklaracjeZainicjowanePierwszyRaz().append(KluczPierwszegoRazu(AReport));
    SaveData(AReport);
}

QString TVXTCalcDataBaza::EtykietaIdentyfikatora(const QString& identyfikator, const QString& pesel,
                                                 const QString& nip)
{
    // Only the trimmed length is checked. Any 11-character value picks the pesel label; a
    // 10-character NIP, or any other length, picks nip.
    return identyfikator.trimmed().size() == 11 ? pesel : nip;
}

bool TVXTCalcDataBaza::CzyEdytowanyNaEkranie(const TVXTReport* AReport)
{
    // False when no editor is on screen. Only report names are compared, so any report of the same
    // name being shown counts.
    const TVXTReport* pokazany = AktualnyEdytor ? AktualnyEdytor->VXTReport() : nullptr;
    return pokazany && pokazany->ReportName == AReport->ReportName;
}

double Suma(const TVXTReport* r, std::initializer_list<QString> names)
{
    // An empty list gives 0.
    double suma = 0;
    for (const QString& n : names)
        suma += F(r, n);
    return suma;
}

double Suma(const TVXTReport* r, const QStringList& names)
{
    double suma = 0;
    for (const QString& n : names)
        suma += F(r, n);
    return suma;
}

QString GlobalnyTekst(const QString& name)
{
    // Returns an empty text when no set is open, unlike Dane, which throws.
    return AktualneDaneKreatora ? AktualneDaneKreatora->Globalne().GetWartoscAsString(name) : QString();
}

} // namespace davevo
