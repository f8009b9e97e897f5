/*
 * Owns an ordered list of attachment reports for one master report and frees each of them when the
 * list is destroyed, except those handed back by Extract. Add and Delete both finish with a master
 * recalculation. Extract and SetItems do not. The lookup, count and sum helpers share one matching
 * rule (name, optional type tag, excluded report) and read named cells of the matching
 * attachments, which is how the master's totals reach across its attachments.
 */
#include "forms/vxt_annex_list.h"

#include "forms/vxt_report.h"

#include <stdexcept>

namespace davevo {

TVXTAnnexList::TVXTAnnexList(TVXTReport* master)
    : m_master(master)
{
}

TVXTAnnexList::~TVXTAnnexList()
{
    // Swapping into a local empties m_items before any report is deleted, so lookups made through
    // this list during those deletions see an empty list.
    std::vector<TVXTReport*> items;
    items.swap(m_items);
    for (TVXTReport* item : items)
        delete item;
}

void TVXTAnnexList::checkIndex(int index) const
{
    // Both negative and past-the-end indexes throw. With 3 entries, index 3 throws "List index out
    // of bounds (3)".
    if (index < 0 || index >= Count())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
}

TVXTReport* TVXTAnnexList::Items(int index) const
{
    checkIndex(index);
    return m_items[index];
}

void TVXTAnnexList::SetItems(int index, TVXTReport* report)
{
    checkIndex(index);
    m_items[index] = report;
}

int TVXTAnnexList::Add(TVXTReport* item)
{
    // A null pointer is refused with -1, the same as the master itself.
    if (!item || item == m_master)
        return -1;
    const int existing = IndexOf(item);
    if (existing >= 0)
        return existing;
    m_items.push_back(item);
    const int index = Count() - 1;
    // The attachment is tied to the master before it loads, so its LoadData and the master's
    // CalcData both run with the link already in place.
    item->m_master = m_master;
    if (item->AutoLoadData)
        item->LoadData();
    // A list without a master appends and loads but recalculates nothing.
    if (m_master)
        m_master->CalcData(nullptr);
    return index;
}

void TVXTAnnexList::Delete(int index)
{
    checkIndex(index);
    TVXTReport* item = m_items[index];
    // The entry leaves the vector before the report is freed, and the recalculation after it no
    // longer counts that attachment.
    m_items.erase(m_items.begin() + index);
    delete item;
    if (m_master)
        m_master->CalcData(nullptr);
}

TVXTReport* TVXTAnnexList::Extract(int index)
{
    checkIndex(index);
    TVXTReport* item = m_items[index];
    m_items.erase(m_items.begin() + index);
    // Extract only unlinks the report and does not recalculate the master. SetItems can leave null
    // entries, hence the check.
    if (item)
        item->m_master = nullptr;
    return item;
}

int TVXTAnnexList::IndexOf(const TVXTReport* item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i] == item)
            return i;
    }
    return -1;
}

// Returns the first entry matching all three keys and skips null entries.
int TVXTAnnexList::IndexOf(int tag, int typeTag, int number) const
{
    for (int i = 0; i < Count(); ++i) {
        const TVXTReport* r = m_items[i];
        if (r && r->Tag == tag && r->TypeTag == typeTag && r->ReportNumber == number)
            return i;
    }
    return -1;
}

int TVXTAnnexList::IndexOfDBID(int dbid) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i] && m_items[i]->DBID == dbid)
            return i;
    }
    return -1;
}

void TVXTAnnexList::CalcData(TVXTCustomCell* currentCell)
{
    // Calls every entry in list order with no null check, so each entry must be non-null here; the
    // same holds for LoadData and SaveData.
    for (int i = 0; i < Count(); ++i)
        m_items[i]->CalcData(currentCell);
}

void TVXTAnnexList::LoadData()
{
    for (int i = 0; i < Count(); ++i)
        m_items[i]->LoadData();
}

void TVXTAnnexList::SaveData()
{
    for (int i = 0; i < Count(); ++i)
        m_items[i]->SaveData();
}

bool TVXTAnnexList::matches(const TVXTReport* item, const QString& reportName, int typeTag,
                            const TVXTReport* exclude) const
{
    // Name comparison is exact QString equality. A typeTag of 0 accepts any type, and
    // excludeReport drops one specific report.
    return item && item != exclude && item->ReportName == reportName && (typeTag == 0 || item->TypeTag == typeTag);
}

int TVXTAnnexList::CountReportByName(const QString& reportName, int typeTag) const
{
    // An empty name counts every entry, null ones included, and ignores typeTag. For example, 4
    // entries with "" and typeTag 7 returns 4.
    if (reportName.isEmpty())
        return Count();
    int count = 0;
    for (const TVXTReport* item : m_items) {
        if (matches(item, reportName, typeTag, nullptr))
            ++count;
    }
    return count;
}

int TVXTAnnexList::SumCellByNameInteger(const QString& reportName, const QString& cellName, int typeTag,
                                        const TVXTReport* excludeReport) const
{
    int sum = 0;
    for (const TVXTReport* item : m_items) {
        if (matches(item, reportName, typeTag, excludeReport))
            sum += item->GetCell(cellName)->AsInteger();
    }
    return sum;
}

double TVXTAnnexList::SumCellByNameFloat(const QString& reportName, const QString& cellName, int typeTag,
                                         const TVXTReport* excludeReport) const
{
    double sum = 0;
    for (const TVXTReport* item : m_items) {
        if (matches(item, reportName, typeTag, excludeReport))
            sum += item->GetCell(cellName)->AsFloat();
    }
    return sum;
}

double TVXTAnnexList::SumCellByNameFloatFromLast(const QString& reportName, const QString& cellName, int typeTag,
                                                 const TVXTReport* excludeReport) const
{
    // This does not sum: only the last matching report is read. If that report is the excluded one
    // the result is 0, with no fallback to earlier matches. With matches A, B, C and C excluded,
    // the result is 0, not B's value.
    for (int i = Count() - 1; i >= 0; --i) {
        const TVXTReport* item = m_items[i];
        if (matches(item, reportName, typeTag, nullptr))
            return item == excludeReport ? 0.0 : item->GetCell(cellName)->AsFloat();
    }
    return 0.0;
}

double TVXTAnnexList::SumCellByNameFloatWithCondition(const QString& reportName, const QString& cellName,
                                                      const QString& conditionCellName, bool conditionValue,
                                                      int typeTag, const TVXTReport* excludeReport) const
{
    double sum = 0;
    for (const TVXTReport* item : m_items) {
        if (!matches(item, reportName, typeTag, excludeReport))
            continue;
        const TVXTCustomCell* condition = item->GetCell(conditionCellName);
        // A report is dropped only when its condition cell is visible and disagrees. A hidden
        // condition cell lets the report's value count whatever its boolean is.
        if (condition->visible && condition->AsBoolean() != conditionValue)
            continue;
        sum += item->GetCell(cellName)->AsFloat();
    }
    return sum;
}

} // namespace davevo
