/*
 * Registers each typed cell class and each ZUS cell class with the report engine's class registry,
 * so the engine can create them; TVXTReport's constructor calls this before any layout is loaded.
 */
#include "forms/vxt_typed_cells.h"
#include "forms/vxt_zus_cells.h"

#include "platform/report/report_registry.h"

namespace davevo {

// Runs again for every TVXTReport that is constructed, not only once per program.
void RegisterVXTCells()
{
    using report::registerReportClass;
    registerReportClass<TVXTCellString>();
    registerReportClass<TVXTCellDate>();
    registerReportClass<TVXTCellFloat>();
    registerReportClass<TVXTCellMoney>();
    registerReportClass<TVXTCellInteger>();
    registerReportClass<TVXTCheckBox>();
    registerReportClass<TVXTPlusMinusCheckBox>();
    registerReportClass<TVXTFooterCell>();
    registerReportClass<TVXTZUSCellString>();
    registerReportClass<TVXTZUSCellDate>();
    registerReportClass<TVXTZUSCellFloat>();
    registerReportClass<TVXTZUSCellMoney>();
    registerReportClass<TVXTZUSCellInteger>();
}

} // namespace davevo
