#pragma once

// One official form as a document: the report engine's report built from a
// layout, the layout text, the attachments, the form's identity and the
// events through which the calculation classes load, save, calculate and
// print its values. GetCell by name is how the rest of the program reads and
// writes form values.
//
// Values live in the cells only while a layout is loaded: every layout
// reload recreates the cells with the layout's defaults, so no caller keeps
// a cell pointer across Refresh, Preview, Print or a change of the script;
// the load pass that follows every reload brings the values back.

#include "forms/vxt_typed_cells.h"
#include "platform/report/report.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace davevo {

class TVXTAnnexList;
class TVXTReport;

using TVXTReportNotifyEvent = std::function<void(TVXTReport* report)>;
using TVXTReportCellNotifyEvent = std::function<void(TVXTReport* report, TVXTCustomCell* cell)>;

class TVXTReportOptions {
public:
    QString Title;
    QString Author;
    QStringList Description;

    // Version parts: 0 major, 1 minor, 2 release, 3 build; other indexes
    // read empty and are not stored.
    QString VersionPart(int index) const;
    void SetVersionPart(int index, const QString& value);
    QString VersionMajor() const { return VersionPart(0); }
    QString VersionMinor() const { return VersionPart(1); }
    QString VersionRelease() const { return VersionPart(2); }
    QString VersionBuild() const { return VersionPart(3); }
    // "1.2.3.4", stopping at the first empty part; empty without a major part.
    QString Version() const;

private:
    QString m_parts[4];
};

// The remembered colour of every drawable object by name, so economic
// prints can take fills away and give them back.
class TVXTCellColorList {
public:
    int Add(const QString& cellName, report::ReportColor color);
    int IndexOf(const QString& cellName) const;
    report::ReportColor ColorByName(const QString& cellName, report::ReportColor defaultColor);
    int Count() const { return static_cast<int>(m_entries.size()); }
    void Delete(int index);
    void Clear() { m_entries.clear(); m_index.clear(); }

private:
    std::vector<std::pair<QString, report::ReportColor>> m_entries;
    QHash<QString, int> m_index;
};

class TVXTReport {
public:
    TVXTReport();
    ~TVXTReport();
    TVXTReport(const TVXTReport&) = delete;
    TVXTReport& operator=(const TVXTReport&) = delete;

    // Identity.
    QString Name;
    int Tag = 0;          // form kind (ordinal)
    int TypeTag = 0;      // person kind: 1 taxpayer, 2 spouse
    int ReportNumber = 0; // number among like attachments, 0 for main reports
    QString ReportName;   // printed form symbol, "PIT/D"
    QString ScriptFile;   // layout name; the layout resource is "VXT_" + this
    int DBID = -1;
    bool AutoLoadData = true;
    bool AutoSaveData = true;

    report::Report& Report() { return *m_report; }
    const report::Report& Report() const { return *m_report; }
    TVXTReportOptions& ReportOptions() { return m_options; }
    TVXTAnnexList& AnnexList() { return *m_annexList; }
    const TVXTAnnexList& AnnexList() const { return *m_annexList; }
    TVXTReport* MasterReport() const { return m_master; }
    bool CalculatingValues() const { return m_calculating; }

    // The layout text; setting it loads it into the report.
    const QString& Script() const { return m_script; }
    void SetScript(const QString& layoutXml);
    void AssignScriptToReport();
    void AssignReportToScript();
    void LoadReport(const QString& fileName);
    void SaveReport(const QString& fileName) const;
    void Clear();

    // Cells by name (ASCII letters in any case). A name the layout lacks,
    // or the name of an object that is not a cell, is a programming error:
    // EAssertionFailed with "Cell "<name>" doesn't exist!".
    TVXTCustomCell* GetCell(const QString& name) const;
    TVXTCustomCell* Cell(const QString& name) const { return GetCell(name); }
    bool CellExists(const QString& name) const;
    // A plain text object of the layout (never a cell), nullptr when none.
    report::MemoView* GetFastReportCell(const QString& name) const;
    // The last cell in object order with that number among the given types.
    TVXTCustomCell* GetCellByNumber(int number, TVXTCellTypes types) const;
    // Every cell of the layout in object order.
    std::vector<TVXTCustomCell*> AllCells() const { return m_cells; }

    // Values and events.
    void LoadData();
    void SaveData();
    void CalcData(TVXTCustomCell* currentCell);
    void Refresh(bool loadData);
    void ClearCellStates();
    void ClearValues();
    void AssignCellValue(const TVXTCustomCell* source);
    void CalcSingleAllCells();
    void SaveCell(TVXTCustomCell* cell);
    void DoCellSelect(TVXTCustomCell* cell);
    void DoOnPrint();

    TVXTReportNotifyEvent OnLoadData;
    TVXTReportNotifyEvent OnSaveData;
    TVXTReportNotifyEvent OnPrint;
    TVXTReportCellNotifyEvent OnCalcData;
    TVXTReportCellNotifyEvent OnCalcDataExtended;
    TVXTReportNotifyEvent OnPreview;
    TVXTReportCellNotifyEvent OnSaveCell;
    TVXTReportCellNotifyEvent OnCellSelect;
    TVXTReportCellNotifyEvent OnCalcSingleCell;
    TVXTReportCellNotifyEvent OnBeforeSetCellValue;
    TVXTReportCellNotifyEvent OnCheckCellState;

    // Printing. Preview and print prepare the report, then hand the prepared
    // pages to the host that shows or prints them.
    using PreparedHandler = std::function<void(TVXTReport& report, bool showDialog)>;
    PreparedHandler PreviewHost; // the on-screen or preview window; none: nothing is shown
    PreparedHandler PrintHost;   // the printer; none: the program-wide default
    static void SetDefaultPrintHost(PreparedHandler host);

    void SetCellsPrintType(TVXTPrintType printType);
    void Preview(TVXTPrintType printType);
    void Print(TVXTPrintType printType, bool showDialog);

private:
    friend class TVXTAnnexList;
    void rebuildCellIndex();
    template<class Body>
    void printSequence(bool inPreview, TVXTPrintType printType, Body body);

    std::unique_ptr<report::Report> m_report;
    QString m_script;
    TVXTReportOptions m_options;
    std::unique_ptr<TVXTAnnexList> m_annexList;
    TVXTReport* m_master = nullptr;
    bool m_calculating = false;
    TVXTCellColorList m_colors;
    std::vector<TVXTCustomCell*> m_cells;
    QHash<QString, TVXTCustomCell*> m_cellIndex;
};

} // namespace davevo
