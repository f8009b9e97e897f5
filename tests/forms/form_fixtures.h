#pragma once

// Small layouts for the form engine's tests.

#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "tests/support/qt_printers.h"

#include <QString>

#include <memory>

namespace davevo::test {

// A one-page layout holding the given cell elements (XML text of the
// elements inside a master band).
inline QString layoutWith(const QString& cells)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<TfrxReport>"
               "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\">"
               "<TfrxMasterData Name=\"Band1\" Top=\"0\" Width=\"718\" Height=\"600\">"
               "%1"
               "</TfrxMasterData>"
               "</TfrxReportPage>"
               "</TfrxReport>")
        .arg(cells);
}

// A report with a money cell "kwota", an editable money cell "wpis", an
// integer "liczba", a check box "znak", a string "tekst" and a plain text "Opis".
inline std::unique_ptr<TVXTReport> smallReport(const QString& reportName = QStringLiteral("PIT/ZG"), int typeTag = 1)
{
    auto report = std::make_unique<TVXTReport>();
    report->ReportName = reportName;
    report->TypeTag = typeTag;
    report->SetScript(layoutWith(QStringLiteral(
        "<TVXTCellMoney Name=\"kwota\" Left=\"10\" Top=\"10\" Width=\"200\" Height=\"30\" CellType=\"etCalculated\" CellNumber=\"5\"/>"
        "<TVXTCellMoney Name=\"wpis\" Left=\"10\" Top=\"50\" Width=\"200\" Height=\"30\" CellType=\"etEditable\" CellNumber=\"5\"/>"
        "<TVXTCellInteger Name=\"liczba\" Left=\"10\" Top=\"90\" Width=\"200\" Height=\"30\" CellType=\"etEditable\"/>"
        "<TVXTCheckBox Name=\"znak\" Left=\"10\" Top=\"130\" Width=\"200\" Height=\"30\" CellType=\"etEditable\"/>"
        "<TVXTCellString Name=\"tekst\" Left=\"10\" Top=\"170\" Width=\"200\" Height=\"30\" CellType=\"etEditable\"/>"
        "<TfrxMemoView Name=\"Opis\" Left=\"300\" Top=\"10\" Width=\"200\" Height=\"30\" Color=\"15790320\" Text=\"opis\"/>")));
    return report;
}

} // namespace davevo::test
