/*
 * Keeps a form's layout text and the report built from it in step. AssignScriptToReport reloads
 * the report from the text, records the fill of every object, and rebuilds the cell list and a
 * case-insensitive name index. Callers reach cells through that index. LoadData, SaveData and
 * CalcData fire the form's events, with CalcData guarded against re-entry and passed on to a
 * master report. Preview and Print run through printSequence, which saves values, reloads the
 * layout, prepares pages for the host, and then reloads and loads values again.
 */
#include "forms/vxt_report.h"

#include "forms/vxt_annex_list.h"

#include <QFile>

namespace davevo {

namespace {

// Cell names are compared without regard to the case of ASCII letters.
QString cellKey(const QString& name)
{
    // Only A to Z are lowered, so "Pole_A1" and "POLE_a1" both give "pole_a1", while a non-ASCII
    // letter must match its case exactly.
    QString key = name;
    for (QChar& c : key) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return key;
}

// A function-local static shared by every report, created on first use and empty until
// SetDefaultPrintHost fills it.
TVXTReport::PreparedHandler& defaultPrintHost()
{
    static TVXTReport::PreparedHandler host;
    return host;
}

} // namespace

// ------------------------------------------------------------------ options

QString TVXTReportOptions::VersionPart(int index) const
{
    // Any index outside 0 to 3 reads as an empty string.
    return (index >= 0 && index < 4) ? m_parts[index] : QString();
}

void TVXTReportOptions::SetVersionPart(int index, const QString& value)
{
    // An index outside 0 to 3 is ignored without an error.
    if (index >= 0 && index < 4)
        m_parts[index] = value;
}

QString TVXTReportOptions::Version() const
{
    if (m_parts[0].isEmpty())
        return QString();
    QString version = m_parts[0];
    // The join stops at the first empty part: parts "1", "2", "", "4" give "1.2".
    for (int i = 1; i < 4 && !m_parts[i].isEmpty(); ++i)
        version += QLatin1Char('.') + m_parts[i];
    return version;
}

// ------------------------------------------------------------------ colour list

int TVXTCellColorList::Add(const QString& cellName, report::ReportColor color)
{
    // An existing name keeps its position and only gets the new colour, so a name is never stored
    // twice. Names here match exactly, unlike cell lookup.
    const int index = IndexOf(cellName);
    if (index >= 0) {
        m_entries[index].second = color;
        return index;
    }
    m_entries.emplace_back(cellName, color);
    // After emplace_back the new entry sits at Count() - 1, which becomes its index.
    m_index.insert(cellName, Count() - 1);
    return Count() - 1;
}

int TVXTCellColorList::IndexOf(const QString& cellName) const
{
    return m_index.value(cellName, -1);
}

// A lookup that misses stores the default. Later calls then return that stored colour, whatever
// default they pass.
report::ReportColor TVXTCellColorList::ColorByName(const QString& cellName, report::ReportColor defaultColor)
{
    int index = IndexOf(cellName);
    if (index < 0)
        index = Add(cellName, defaultColor);
    return m_entries[index].second;
}

// Erasing shifts every later entry down by one, so the whole name index is rebuilt. An
// out-of-range index is a no-op.
void TVXTCellColorList::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    m_entries.erase(m_entries.begin() + index);
    m_index.clear();
    for (int i = 0; i < Count(); ++i)
        m_index.insert(m_entries[i].first, i);
}

// ------------------------------------------------------------------ report

TVXTReport::TVXTReport()
    : m_report(std::make_unique<report::Report>())
    , m_annexList(std::make_unique<TVXTAnnexList>(this))
{
    RegisterVXTCells();
}

TVXTReport::~TVXTReport()
{
    // Destroys the annex list, which was given this report, before any other member is destroyed.
    m_annexList.reset();
}

void TVXTReport::SetScript(const QString& layoutXml)
{
    m_script = layoutXml;
    AssignScriptToReport();
}

void TVXTReport::AssignScriptToReport()
{
    // A blank or whitespace-only script leaves the current report and cell lists as they are.
    if (m_script.trimmed().isEmpty())
        return;
    // The cell pointers are dropped before the load, because loadFromXml replaces the views they
    // point to.
    m_cells.clear();
    m_cellIndex.clear();
    m_report->loadFromXml(m_script.toUtf8());
    m_colors.Clear();
    for (report::View* view : m_report->allViews()) {
        // Colours come from the freshly loaded layout, so SetCellsPrintType restores layout fills.
        // For objects with equal names, the colour of the later one wins.
        m_colors.Add(view->name(), view->color);
        if (auto* cell = dynamic_cast<TVXTCustomCell*>(view)) {
            cell->font.charset = 238;
            if (auto* valueCell = dynamic_cast<TVXTCell*>(cell))
                valueCell->ValueFont.charset = 238;
        }
    }
    rebuildCellIndex();
}

// m_cells keeps every cell in object order, duplicates included. The index keeps the first cell
// for each key, so GetCell returns the first cell with a given name, while GetCellByNumber returns
// the last match.
void TVXTReport::rebuildCellIndex()
{
    m_cells.clear();
    m_cellIndex.clear();
    for (report::View* view : m_report->allViews()) {
        if (auto* cell = dynamic_cast<TVXTCustomCell*>(view)) {
            m_cells.push_back(cell);
            const QString key = cellKey(cell->name());
            if (!m_cellIndex.contains(key))
                m_cellIndex.insert(key, cell);
        }
    }
}

void TVXTReport::AssignReportToScript()
{
    // Overwrites the layout text with the report's current XML. Nothing is reloaded.
    m_script = QString::fromUtf8(m_report->toXml());
}

void TVXTReport::LoadReport(const QString& fileName)
{
    QFile file(fileName);
    // Fails before m_script is touched, so the previous layout stays loaded.
    if (!file.open(QIODevice::ReadOnly))
        throw report::ReportError(QStringLiteral("Cannot open the layout file \"%1\".").arg(fileName));
    m_script = QString::fromUtf8(file.readAll());
    AssignScriptToReport();
    // Refresh reloads the script a second time. It loads values only when AutoLoadData is set.
    Refresh(false);
    m_report->prepare(VXTCurrentPrintType);
}

void TVXTReport::SaveReport(const QString& fileName) const
{
    m_report->saveToFile(fileName);
}

void TVXTReport::Clear()
{
    m_script.clear();
    // The pointers are cleared before report->clear() destroys the views.
    m_cells.clear();
    m_cellIndex.clear();
    m_report->clear();
    m_report->prepare(VXTCurrentPrintType);
}

TVXTCustomCell* TVXTReport::GetCell(const QString& name) const
{
    // Never returns nullptr. The error message names the layout through ScriptFile.
    TVXTCustomCell* cell = m_cellIndex.value(cellKey(name), nullptr);
    if (!cell)
        throw EAssertionFailed(QStringLiteral("Cell \"%1\" doesn't exist! (%2)").arg(name, ScriptFile));
    return cell;
}

bool TVXTReport::CellExists(const QString& name) const
{
    return m_cellIndex.contains(cellKey(name));
}

// The name match is exact-case. The first non-cell object with that name decides the result,
// giving nullptr when it is not a memo view.
report::MemoView* TVXTReport::GetFastReportCell(const QString& name) const
{
    for (report::View* view : m_report->allViews()) {
        if (view->name() == name && !dynamic_cast<TVXTCustomCell*>(view))
            return dynamic_cast<report::MemoView*>(view);
    }
    return nullptr;
}

TVXTCustomCell* TVXTReport::GetCellByNumber(int number, TVXTCellTypes types) const
{
    TVXTCustomCell* found = nullptr;
    // The loop does not break, so the last matching cell wins. The result is nullptr when none
    // matches.
    for (TVXTCustomCell* cell : m_cells) {
        if (cell->CellNumber == number && types.contains(cell->CellType))
            found = cell;
    }
    return found;
}

void TVXTReport::LoadData()
{
    if (OnLoadData)
        OnLoadData(this);
    // A calculation pass follows the load, and all Modified flags are cleared afterwards, so
    // loaded and calculated values both count as unmodified.
    CalcData(nullptr);
    m_calculating = false;
    for (TVXTCustomCell* cell : m_cells)
        cell->Modified = false;
}

void TVXTReport::SaveData()
{
    if (OnSaveData)
        OnSaveData(this);
    // Attachments save after the form's own handler. No calculation runs here.
    m_annexList->SaveData();
    for (TVXTCustomCell* cell : m_cells)
        cell->Modified = false;
}

void TVXTReport::CalcData(TVXTCustomCell* currentCell)
{
    // A call made while a pass is running, for example from a cell setter inside a handler,
    // returns at once.
    if (m_calculating)
        return;
    m_calculating = true;
    // The guard is released however the pass ends: a calculation that throws
    // must not stop every later recalculation of the form.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{m_calculating};

    // The order is fixed: OnCalcData for the current cell, then the attachments, then per-cell
    // extended calculations, then a closing OnCalcData with nullptr.
    if (OnCalcData)
        OnCalcData(this, currentCell);
    m_annexList->CalcData(currentCell);
    if (OnCalcDataExtended) {
        // The loop runs over a copy, so a handler that changes m_cells does not invalidate it.
        const std::vector<TVXTCustomCell*> cells = m_cells;
        for (TVXTCustomCell* cell : cells) {
            // Only cells whose extended text is not blank are passed on: {" ", ""} joins to " ",
            // which trims to empty and is skipped.
            if (!cell->CellValueExt.isEmpty() && !cell->CellValueExt.join(QString()).trimmed().isEmpty())
                OnCalcDataExtended(this, cell);
        }
    }
    if (OnCalcData)
        OnCalcData(this, nullptr);
    // The master check stops two reports from calling each other back and forth.
    if (m_master && !m_master->CalculatingValues())
        m_master->CalcData(currentCell);
}

void TVXTReport::Refresh(bool loadData)
{
    // The layout is always reloaded, which resets cell values to layout defaults. Refresh(false)
    // still loads when AutoLoadData is set.
    AssignScriptToReport();
    if (loadData || AutoLoadData)
        LoadData();
}

void TVXTReport::ClearCellStates()
{
    for (TVXTCustomCell* cell : m_cells)
        cell->CellState = csNormal;
}

void TVXTReport::ClearValues()
{
    for (TVXTCustomCell* cell : m_cells) {
        // Each cell is reset through the setter of its kind. ctNone cells such as the footer keep
        // their properties.
        switch (cell->ControlType()) {
        case ctCheckBox:
            cell->SetAsBoolean(false);
            break;
        case ctDate:
            cell->SetAsDate(0);
            break;
        case ctFloat:
        case ctMoney:
            cell->SetAsFloat(0);
            break;
        case ctInteger:
        case ctPlusMinusCheckBox:
            cell->SetAsInteger(0);
            break;
        case ctString:
            cell->SetAsString(QString());
            break;
        case ctNone:
            break;
        }
    }
}

void TVXTReport::AssignCellValue(const TVXTCustomCell* source)
{
    // The target is found by the source's name in this report and throws when missing. The value
    // moves through the accessor of the source's control type.
    TVXTCustomCell* target = GetCell(source->name());
    switch (source->ControlType()) {
    case ctCheckBox:
        target->SetAsBoolean(source->AsBoolean());
        break;
    case ctDate:
        target->SetAsDate(source->AsDate());
        break;
    case ctFloat:
    case ctMoney:
        target->SetAsFloat(source->AsFloat());
        break;
    case ctInteger:
    case ctPlusMinusCheckBox:
        target->SetAsInteger(source->AsInteger());
        break;
    case ctString:
        target->SetAsString(source->AsString());
        break;
    case ctNone:
        break;
    }
}

void TVXTReport::CalcSingleAllCells()
{
    // Does nothing without a handler. Otherwise it runs over a copy of the cell list.
    if (!OnCalcSingleCell)
        return;
    const std::vector<TVXTCustomCell*> cells = m_cells;
    for (TVXTCustomCell* cell : cells)
        OnCalcSingleCell(this, cell);
}

void TVXTReport::SaveCell(TVXTCustomCell* cell)
{
    if (OnSaveCell)
        OnSaveCell(this, cell);
}

void TVXTReport::DoCellSelect(TVXTCustomCell* cell)
{
    if (OnCellSelect)
        OnCellSelect(this, cell);
}

void TVXTReport::DoOnPrint()
{
    if (OnPrint)
        OnPrint(this);
}

void TVXTReport::SetDefaultPrintHost(PreparedHandler host)
{
    // Applies to every report that has no PrintHost of its own.
    defaultPrintHost() = std::move(host);
}

void TVXTReport::SetCellsPrintType(TVXTPrintType printType)
{
    // Cells are skipped. Other objects lose their fill for ptEconomic and get their remembered
    // colour back otherwise, and ptValues hides them.
    auto apply = [&](report::View* view) {
        if (dynamic_cast<TVXTCustomCell*>(view))
            return;
        view->color = printType == ptEconomic ? report::kColorNone : m_colors.ColorByName(view->name(), view->color);
        view->printable = printType != ptValues;
        view->visible = printType != ptValues;
    };
    for (report::View* view : m_report->allViews())
        apply(view);
    // The prepared pages hold their own copies of the objects, so those are adjusted too.
    for (const auto& page : m_report->prepared().pages) {
        for (report::View* view : page->views())
            apply(view);
    }
}

template<class Body>
void TVXTReport::printSequence(bool inPreview, TVXTPrintType printType, Body body)
{
    // Values are saved first because the reload below resets cells to layout defaults.
    if (AutoSaveData)
        SaveData();
    AssignScriptToReport();
    // Both drawing values come back however the sequence ends, and the saved
    // values are always loaded again: a failed print must not leave the form
    // showing layout defaults that a later save would store.
    DrawingStateScope drawing(inPreview, printType);
    try {
        body();
    } catch (...) {
        try {
            // A failure of this refresh is swallowed, so the caller sees the body's original
            // exception.
            Refresh(AutoLoadData);
        } catch (...) {
        }
        throw;
    }
    Refresh(AutoLoadData);
}

void TVXTReport::Preview(TVXTPrintType printType)
{
    printSequence(true, printType, [&] {
        if (OnPreview)
            OnPreview(this);
        SetCellsPrintType(printType);
        m_report->prepare(printType);
        // The first call adjusts the layout before prepare. This one adjusts the pages prepare has
        // just produced.
        SetCellsPrintType(printType);
        if (PreviewHost)
            PreviewHost(*this, false);
    });
}

void TVXTReport::Print(TVXTPrintType printType, bool showDialog)
{
    // Passes the program's current VXTInPreview value rather than false.
    printSequence(VXTInPreview, printType, [&] {
        if (OnPrint)
            OnPrint(this);
        SetCellsPrintType(printType);
        m_report->prepare(printType);
        SetCellsPrintType(printType);
        // The report's own PrintHost wins, then the program-wide default. With neither, nothing is
        // printed.
        const PreparedHandler& host = PrintHost ? PrintHost : defaultPrintHost();
        if (host)
            host(*this, showDialog);
    });
}

} // namespace davevo
