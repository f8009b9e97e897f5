#pragma once

// The attachments of a form report: owned, in order, tied to their master.
// Adding or removing one recalculates the master at once, and the counts and
// sums over attachments are how totals reach the main form.

#include "forms/vxt_cell.h"

#include <vector>

namespace davevo {

class TVXTReport;

class TVXTAnnexList {
public:
    explicit TVXTAnnexList(TVXTReport* master);
    ~TVXTAnnexList();
    TVXTAnnexList(const TVXTAnnexList&) = delete;
    TVXTAnnexList& operator=(const TVXTAnnexList&) = delete;

    TVXTReport* Master() const { return m_master; }
    int Count() const { return static_cast<int>(m_items.size()); }
    // std::out_of_range for an index outside the list.
    TVXTReport* Items(int index) const;
    TVXTReport* GetAnnex(int index) const { return Items(index); }
    // Replaces the entry without freeing the old report and without passes.
    void SetItems(int index, TVXTReport* report);

    // Appends and takes ownership; loads the attachment (AutoLoadData) and
    // recalculates the master. The master itself is refused (-1); a report
    // already in the list keeps its place (its index is returned).
    int Add(TVXTReport* item);
    // Frees the report at the index and recalculates the master.
    void Delete(int index);
    // Removes the entry and hands the report back without freeing it.
    TVXTReport* Extract(int index);

    int IndexOf(const TVXTReport* item) const;
    int IndexOf(int tag, int typeTag, int number) const;
    int IndexOfDBID(int dbid) const;

    void CalcData(TVXTCustomCell* currentCell);
    void LoadData();
    void SaveData();

    int CountReportByName(const QString& reportName, int typeTag) const;
    int SumCellByNameInteger(const QString& reportName, const QString& cellName, int typeTag,
                             const TVXTReport* excludeReport) const;
    double SumCellByNameFloat(const QString& reportName, const QString& cellName, int typeTag,
                              const TVXTReport* excludeReport) const;
    double SumCellByNameFloatFromLast(const QString& reportName, const QString& cellName, int typeTag,
                                      const TVXTReport* excludeReport) const;
    double SumCellByNameFloatWithCondition(const QString& reportName, const QString& cellName,
                                           const QString& conditionCellName, bool conditionValue, int typeTag,
                                           const TVXTReport* excludeReport) const;

private:
    void checkIndex(int index) const;
    bool matches(const TVXTReport* item, const QString& reportName, int typeTag, const TVXTReport* exclude) const;

    TVXTReport* m_master;
    std::vector<TVXTReport*> m_items;
};

} // namespace davevo
