#pragma once

// The prepared-pages file: the pages of a prepared report, every object
// with its values, and the outline, so a form can be shown again later
// without its layout and data.
//
//   <preparedreport>
//     <outline><item text="Strona 1" page="0" top="0">...</item></outline>
//     <previewpages><TfrxReportPage ...>bands and objects</TfrxReportPage>...</previewpages>
//   </preparedreport>

#include <QByteArray>
#include <QString>

namespace davevo::report {

class PreparedReport;

QByteArray writePreparedPages(const PreparedReport& pages);
// Replaces the pages; on a broken file (ReportError) `pages` is left empty.
void readPreparedPages(PreparedReport& pages, const QByteArray& data);

void savePreparedPages(const PreparedReport& pages, const QString& path);
void loadPreparedPages(PreparedReport& pages, const QString& path);

} // namespace davevo::report
