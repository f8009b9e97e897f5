/*
 * Adapts a form-engine TVXTReport to ReportSource by holding a reference to it. Cell reads go
 * straight to the report's cells. Wrappers for the main report and for attachments are made on
 * first request, kept, and owned by this wrapper, so the pointers it returns stay valid only while
 * it lives. An attachment wrapper gets this wrapper as its master, so walking down and back up
 * returns the same object. The two free functions wrap a report on the stack for one call into the
 * ReportSource versions.
 */
#include "edeclaration/vxt_report_source.h"

#include "edeclaration/fabryka.h"
#include "edeclaration/zapis_edeklaracji.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"

namespace davevo {

VxtReportSource::VxtReportSource(TVXTReport& report, VxtReportSource* master) : report_(report), master_(master) {}

VxtReportSource::~VxtReportSource() = default;

QString VxtReportSource::AsString(const QString& cell) const { return report_.GetCell(cell)->AsString(); }
double VxtReportSource::AsFloat(const QString& cell) const { return report_.GetCell(cell)->AsFloat(); }
bool VxtReportSource::AsBoolean(const QString& cell) const { return report_.GetCell(cell)->AsBoolean(); }
int VxtReportSource::AsInteger(const QString& cell) const { return report_.GetCell(cell)->AsInteger(); }
double VxtReportSource::AsDate(const QString& cell) const { return report_.GetCell(cell)->AsDate(); }

int VxtReportSource::Tag() const { return report_.Tag; }
int VxtReportSource::TypeTag() const { return report_.TypeTag; }
int VxtReportSource::ReportNumber() const { return report_.ReportNumber; }
QString VxtReportSource::ReportName() const { return report_.ReportName; }

ReportSource* VxtReportSource::MasterReport() const
{
    // Without a master given at construction, a wrapper for the report's main report is made once
    // and kept. A report with no main report returns nullptr.
    if (!master_ && report_.MasterReport()) {
        ownMaster_ = std::make_unique<VxtReportSource>(*report_.MasterReport());
        master_ = ownMaster_.get();
    }
    return master_;
}

int VxtReportSource::AnnexCount() const { return report_.AnnexList().Count(); }

ReportSource* VxtReportSource::Annex(int index) const
{
    TVXTReport* annex = report_.AnnexList().GetAnnex(index);
    // Keyed by the attachment report, so asking again for the same attachment returns the same
    // wrapper.
    auto& wrapper = annexes_[annex];
    if (!wrapper)
        wrapper = std::make_unique<VxtReportSource>(*annex, const_cast<VxtReportSource*>(this));
    return wrapper.get();
}

QString VxtReportSource::LayoutText()
{
    // The print event prepares a form for paper (a correction loses its
    // organisation, amount, goal and consent there), so it runs on a copy
    // made from the layout text: the form on screen keeps every value.
    TVXTReport kopia;
    // The copy is rebuilt from the report's current layout XML, so the print event works on the
    // same values without touching report_.
    kopia.SetScript(QString::fromUtf8(report_.Report().toXml()));
    kopia.Name = report_.Name;
    kopia.Tag = report_.Tag;
    kopia.TypeTag = report_.TypeTag;
    kopia.ReportNumber = report_.ReportNumber;
    kopia.ReportName = report_.ReportName;
    kopia.ScriptFile = report_.ScriptFile;
    kopia.AutoSaveData = false;
    kopia.OnPrint = report_.OnPrint;
    kopia.DoOnPrint();
    kopia.AssignReportToScript();
    return kopia.Script();
}

void VxtReportSource::RestoreFromLayout(const QString& text)
{
    // Text made only of whitespace leaves the report as it is.
    if (!text.trimmed().isEmpty())
        report_.SetScript(text);
}

void VxtReportSource::AddAnnexFromLayout(const QString& text)
{
    auto annex = std::make_unique<TVXTReport>();
    annex->SetScript(text);
    // release hands the report to the attachment list; the unique_ptr only guards it while
    // SetScript runs.
    report_.AnnexList().Add(annex.release());
}

void UtworzEDeklaracje(TVXTReport& raport, TKreatorDane* dane, QStringList* cichaLista)
{
    VxtReportSource zrodlo(raport);
    UtworzEDeklaracje(&zrodlo, dane, cichaLista);
}

bool WczytajDeklaracjeZRekordu(TVXTReport& raport, const db::Dataset& tabela)
{
    VxtReportSource zrodlo(raport);
    return WczytajDeklaracjeZRekordu(zrodlo, tabela);
}

} // namespace davevo
