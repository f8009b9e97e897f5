#pragma once

// PDF export of a set's forms without a window, as the declaration print
// dialog's "PDF" button writes it (the headless tool's `--pdf`).

#include "forms/vxt_report.h"

#include <QString>

#include <vector>

namespace davevo {

// Writes every report, in order, into one PDF file at `plik` through the
// declaration print dialog's copies and preparation. Throws
// report::ReportError when the file cannot be written.
void EksportujRaportyDoPdf(const std::vector<TVXTReport*>& raporty, const QString& plik);

} // namespace davevo
