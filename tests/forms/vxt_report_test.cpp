/*
 * Tests for TVXTReport built mostly from the smallReport fixture. They cover cell lookup by name,
 * a layout round trip through the script text, and the order in which load, calculation and save
 * events fire between a master report and its attachment. They also cover extended calculation,
 * the print and preview sequences that set and restore the global drawing state, print-type
 * switching, and value copying and clearing. Event handlers append tagged entries to a string
 * list, and each test compares the joined list with the order it expects.
 */
#include "tests/forms/form_fixtures.h"
#include "tests/support/fake_services.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace davevo;
using davevo::test::smallReport;

namespace {

// Binds the five program events of a report to a shared log.
void logEvents(TVXTReport& report, QStringList& log, const QString& tag)
{
    // Each handler prefixes its entry with the tag, so one log can interleave several reports; the
    // log is captured by reference and must outlive the report's handlers.
    report.OnLoadData = [&log, tag](TVXTReport*) { log << tag + QStringLiteral(":load"); };
    report.OnSaveData = [&log, tag](TVXTReport*) { log << tag + QStringLiteral(":save"); };
    report.OnCalcData = [&log, tag](TVXTReport*, TVXTCustomCell* cell) {
        // A null cell marks a full pass rather than one edited cell and is logged as nil.
        log << tag + QStringLiteral(":calc(") + (cell ? cell->name() : QStringLiteral("nil")) + QLatin1Char(')');
    };
}

} // namespace

TEST(FormReport, CellsAreFoundByNameInAnyAsciiCase)
{
    auto report = smallReport();
    // Lookup ignores ASCII case, so both spellings must return the very same cell pointer.
    EXPECT_EQ(report->GetCell(QStringLiteral("KWOTA")), report->GetCell(QStringLiteral("kwota")));
    EXPECT_TRUE(report->CellExists(QStringLiteral("Liczba")));
    EXPECT_FALSE(report->CellExists(QStringLiteral("Opis")));
    // Opis is a plain report object and not a cell: only GetFastReportCell finds it, and that
    // lookup returns null for a real cell such as kwota.
    EXPECT_NE(report->GetFastReportCell(QStringLiteral("Opis")), nullptr);
    EXPECT_EQ(report->GetFastReportCell(QStringLiteral("kwota")), nullptr);
    // Both an unknown name and the name of a non-cell object make GetCell throw EAssertionFailed,
    // whose message starts with the quoted name.
    for (const char* missing : {"brak", "Opis"}) {
        try {
            report->GetCell(QString::fromLatin1(missing));
            FAIL() << "no assertion for " << missing;
        } catch (const EAssertionFailed& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cell \"%1\" doesn't exist!").arg(QLatin1String(missing))));
        }
    }
    // The last cell in object order among the given types.
    EXPECT_EQ(report->GetCellByNumber(5, {etEditable, etCalculated})->name(), QStringLiteral("wpis"));
    // Restricting the types to calculated cells skips the editable wpis and yields kwota.
    EXPECT_EQ(report->GetCellByNumber(5, {etCalculated})->name(), QStringLiteral("kwota"));
    // With no cell of the requested type, the lookup returns null instead of throwing.
    EXPECT_EQ(report->GetCellByNumber(5, {etConst}), nullptr);
}

TEST(FormReport, LayoutRoundTripKeepsCellProperties)
{
    auto report = smallReport();
    auto* kwota = report->GetCell(QStringLiteral("kwota"));
    kwota->SetAsFloat(12.5);
    // The text mixes a markup-like sequence, a non-ASCII letter and a pipe, all of which must
    // survive the round trip verbatim.
    kwota->CellText = QStringLiteral("Przychód </s>(zł)|druga linia");
    // The current cell state is written into the script text here; the copy reads only that text,
    // so without this step the value just set would not reach it.
    report->AssignReportToScript();
    TVXTReport copy;
    copy.SetScript(report->Script());
    EXPECT_DOUBLE_EQ(copy.GetCell(QStringLiteral("kwota"))->AsFloat(), 12.5);
    EXPECT_EQ(copy.GetCell(QStringLiteral("kwota"))->CellText, kwota->CellText);
    EXPECT_EQ(copy.GetCell(QStringLiteral("kwota"))->CellType, etCalculated);
    EXPECT_EQ(copy.GetCell(QStringLiteral("kwota"))->font.charset, 238);
    // The copy must have exactly the fixture's five cells, with none added or duplicated by the
    // round trip.
    EXPECT_EQ(copy.AllCells().size(), 5u);
}

TEST(FormReport, LoadEditAndSaveRunTheEventsInOrder)
{
    QStringList log;
    auto master = smallReport(QStringLiteral("PIT-37"), 1);
    logEvents(*master, log, QStringLiteral("M"));
    // The attachment is released to the master's annex list, and the raw pointer is kept so the
    // test can drive it directly.
    auto* annex = smallReport(QStringLiteral("PIT/O"), 1).release();
    logEvents(*annex, log, QStringLiteral("A"));

    master->AnnexList().Add(annex);
    // The attachment's own pass continues into the master (which does not
    // come back to it), then the master's full pass runs its attachments.
    EXPECT_EQ(log.join(' '), QStringLiteral("A:load A:calc(nil) A:calc(nil) M:calc(nil) M:calc(nil) "
                                            "M:calc(nil) A:calc(nil) A:calc(nil) M:calc(nil)"));

    // An edit in the attachment: the attachment calculates, then its master
    // once with the same cell, which does not come back to the attachment.
    log.clear();
    annex->CalcData(annex->GetCell(QStringLiteral("wpis")));
    // An edit logs the edited cell name on the first pass of each report and nil on the second.
    EXPECT_EQ(log.join(' '), QStringLiteral("A:calc(wpis) A:calc(nil) M:calc(wpis) M:calc(nil)"));

    log.clear();
    // A master load logs load, then one master pass, then both attachment passes, and ends with a
    // final master pass.
    master->LoadData();
    EXPECT_EQ(log.join(' '), QStringLiteral("M:load M:calc(nil) A:calc(nil) A:calc(nil) M:calc(nil)"));

    log.clear();
    master->GetCell(QStringLiteral("wpis"))->SetAsFloat(3);
    // Saving runs the master's save before the attachment's, with no calculation, and resets the
    // Modified flag that SetAsFloat raised.
    master->SaveData();
    EXPECT_EQ(log.join(' '), QStringLiteral("M:save A:save"));
    EXPECT_FALSE(master->GetCell(QStringLiteral("wpis"))->Modified);
}

TEST(FormReport, ExtendedCalculationVisitsCellsWithItemisedParts)
{
    auto report = smallReport();
    QStringList visited;
    // A value list holding only whitespace is treated as empty, so kwota is not visited, while
    // wpis has an itemised part and is visited.
    report->GetCell(QStringLiteral("kwota"))->CellValueExt = {QStringLiteral("  ")};
    report->GetCell(QStringLiteral("wpis"))->CellValueExt = {QStringLiteral("10=czynsz")};
    report->CalcData(nullptr); // not assigned: nothing scanned
    report->OnCalcDataExtended = [&](TVXTReport*, TVXTCustomCell* cell) { visited << cell->name(); };
    report->CalcData(nullptr);
    EXPECT_EQ(visited.join(' '), QStringLiteral("wpis"));
}

TEST(FormReport, ThrowingCalculationDoesNotStopLaterPasses)
{
    auto report = smallReport();
    int passes = 0;
    bool fail = true;
    report->OnCalcData = [&](TVXTReport*, TVXTCustomCell*) {
        ++passes;
        if (fail)
            throw std::runtime_error("calculation failed");
    };
    // The exception propagates out of CalcData, yet the calculating flag must be cleared;
    // otherwise later passes would be blocked.
    EXPECT_THROW(report->CalcData(nullptr), std::runtime_error);
    EXPECT_FALSE(report->CalculatingValues());
    fail = false;
    passes = 0;
    report->CalcData(nullptr);
    // A full pass calls the handler twice, matching the two calc(nil) entries per report in the
    // event-order test.
    EXPECT_EQ(passes, 2);
}

TEST(FormReport, PrintSequenceRestoresDrawingStateAndReloadsEvenOnFailure)
{
    auto report = smallReport();
    int loads = 0;
    report->OnLoadData = [&](TVXTReport* r) {
        ++loads;
        r->GetCell(QStringLiteral("tekst"))->SetAsString(QStringLiteral("zapisane"));
    };
    bool sawPreviewState = false;
    // The host records the global preview flag and print type while it runs, then fails, so the
    // test can check that cleanup happens on an exception.
    report->PreviewHost = [&](TVXTReport&, bool) {
        sawPreviewState = VXTInPreview && VXTCurrentPrintType == ptValues;
        throw std::runtime_error("no preview window");
    };
    EXPECT_THROW(report->Preview(ptValues), std::runtime_error);
    EXPECT_TRUE(sawPreviewState);
    // After the failure the preview flag and print type are back to their defaults, and the load
    // handler has run once to restore the stored text.
    EXPECT_FALSE(VXTInPreview);
    EXPECT_EQ(VXTCurrentPrintType, ptNormal);
    EXPECT_EQ(loads, 1) << "the values are loaded back after a failed preview";
    EXPECT_EQ(report->GetCell(QStringLiteral("tekst"))->AsString(), QStringLiteral("zapisane"));

    QStringList order;
    report->OnSaveData = [&](TVXTReport*) { order << QStringLiteral("save"); };
    report->OnPrint = [&](TVXTReport*) { order << QStringLiteral("print-event"); };
    report->PrintHost = [&](TVXTReport&, bool showDialog) {
        order << (showDialog ? QStringLiteral("printer(dialog)") : QStringLiteral("printer"));
        EXPECT_EQ(VXTCurrentPrintType, ptEconomic);
    };
    report->Print(ptEconomic, true);
    // Printing saves first, then raises the print event, and only then calls the printer host,
    // passing the dialog flag through; the economic type holds only during that call.
    EXPECT_EQ(order.join(' '), QStringLiteral("save print-event printer(dialog)"));
    EXPECT_EQ(VXTCurrentPrintType, ptNormal);
}

TEST(FormReport, PrintTypesSwitchOnlyNonCellObjects)
{
    auto report = smallReport();
    auto* opis = report->GetFastReportCell(QStringLiteral("Opis"));
    // The economic type clears the object's colour, the normal type restores the stored colour,
    // and the values type hides the object while cells stay visible.
    report->SetCellsPrintType(ptEconomic);
    EXPECT_EQ(opis->color, report::kColorNone);
    report->SetCellsPrintType(ptNormal);
    EXPECT_EQ(opis->color, 15790320);
    report->SetCellsPrintType(ptValues);
    EXPECT_FALSE(opis->visible);
    EXPECT_TRUE(report->GetCell(QStringLiteral("kwota"))->visible);
}

TEST(FormReport, ClearValuesAndCopyingCellsFollowTheControlType)
{
    auto source = smallReport();
    source->GetCell(QStringLiteral("kwota"))->SetAsFloat(7.25);
    source->GetCell(QStringLiteral("znak"))->SetAsBoolean(true);
    source->GetCell(QStringLiteral("tekst"))->SetAsString(QStringLiteral("Łódź"));
    auto target = smallReport();
    // Each source cell's value is applied to the matching target cell in the form its control type
    // uses: float, boolean or string.
    for (TVXTCustomCell* cell : source->AllCells())
        target->AssignCellValue(cell);
    EXPECT_DOUBLE_EQ(target->GetCell(QStringLiteral("kwota"))->AsFloat(), 7.25);
    EXPECT_TRUE(target->GetCell(QStringLiteral("znak"))->AsBoolean());
    EXPECT_EQ(target->GetCell(QStringLiteral("tekst"))->AsString(), QStringLiteral("Łódź"));
    // Clearing resets each value by control type: zero for numbers, false for check boxes and an
    // empty string for text.
    target->ClearValues();
    EXPECT_DOUBLE_EQ(target->GetCell(QStringLiteral("kwota"))->AsFloat(), 0);
    EXPECT_FALSE(target->GetCell(QStringLiteral("znak"))->AsBoolean());
    EXPECT_TRUE(target->GetCell(QStringLiteral("tekst"))->AsString().isEmpty());
}

TEST(FormReport, VersionStopsAtTheFirstEmptyPart)
{
    TVXTReportOptions options;
    // With no parts set, the version is an empty string.
    EXPECT_EQ(options.Version(), QString());
    const char* parts1[] = {"1", "", "3", "4"};
    const char* parts2[] = {"1", "2", "", "4"};
    for (int i = 0; i < 4; ++i)
        options.SetVersionPart(i, QString::fromLatin1(parts1[i]));
    // Parts are joined with dots up to the first empty one: 1,"",3,4 gives "1" and 1,2,"",4 gives
    // "1.2".
    EXPECT_EQ(options.Version(), QStringLiteral("1"));
    for (int i = 0; i < 4; ++i)
        options.SetVersionPart(i, QString::fromLatin1(parts2[i]));
    EXPECT_EQ(options.Version(), QStringLiteral("1.2"));
    // An index beyond the parts yields an empty string rather than an error.
    EXPECT_EQ(options.VersionPart(7), QString());
}

TEST(FormReport, RealLayoutLoadsWithAllItsCells)
{
    // A full production layout from the source tree checks that parsing scales past the small
    // fixture.
    QFile file(test::sourceDir() + QStringLiteral("/resources/layouts/VXT_PIT37.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TVXTReport report;
    report.SetScript(QString::fromUtf8(file.readAll()));
    EXPECT_GT(report.AllCells().size(), 100u);
    EXPECT_EQ(report.GetCell(QStringLiteral("kom_pit37_cel_1"))->ControlType(), ctCheckBox);
}
