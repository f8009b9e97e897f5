/*
 * Saves and loads prepared reports as one XML file: the outline as nested item elements, then each
 * page written by the layout writer. Reading clears the report, requires the preparedreport root,
 * reads outline and previewpages sections in whatever order they come and skips other sections. It
 * checks outline targets against the loaded pages at the end, and any exception empties the report
 * before it goes on.
 */
#include "platform/report/prepared_file.h"

#include "platform/report/report.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace davevo::report {

namespace {

void writeOutline(QByteArray& out, const std::vector<OutlineItem>& items, int depth)
{
    for (const OutlineItem& item : items) {
        out += QByteArray(depth * 2, ' ');
        // Item text is escaped like layout attributes; top goes through formatReal so parseReal
        // can read it back.
        out += "<item text=\"" + escapeAttribute(item.text).toUtf8() + "\" page=\""
            + QByteArray::number(item.page) + "\" top=\"" + formatReal(item.top).toUtf8() + "\"";
        if (item.children.empty()) {
            out += "/>\n";
            continue;
        }
        out += ">\n";
        writeOutline(out, item.children, depth + 1);
        out += QByteArray(depth * 2, ' ') + "</item>\n";
    }
}

[[noreturn]] void fileError(const QXmlStreamReader& xml, const QString& what)
{
    throw ReportError(QStringLiteral("Prepared pages, line %1: %2").arg(xml.lineNumber()).arg(what));
}

// Reads the items below the reader's current element up to its end.
void readOutline(QXmlStreamReader& xml, std::vector<OutlineItem>& items)
{
    // readNextStartElement returns false at the enclosing element's end, which ends each level of
    // the recursion.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("item"))
            fileError(xml, QStringLiteral("unexpected element %1").arg(xml.name()));
        OutlineItem item;
        const QXmlStreamAttributes a = xml.attributes();
        item.text = a.value(QLatin1String("text")).toString();
        bool okPage = false, okTop = false;
        item.page = a.value(QLatin1String("page")).toInt(&okPage);
        item.top = parseReal(a.value(QLatin1String("top")).toString(), &okTop);
        // Missing or unreadable page or top attributes are errors rather than zero.
        if (!okPage || !okTop)
            fileError(xml, QStringLiteral("an outline item without page or position"));
        readOutline(xml, item.children);
        items.push_back(std::move(item));
    }
}

} // namespace

QByteArray writePreparedPages(const PreparedReport& pages)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<preparedreport>\n  <outline>\n";
    // Depth 2 indents the items by four spaces, under the outline element.
    writeOutline(out, pages.outline, 2);
    out += "  </outline>\n  <previewpages>\n";
    for (const auto& page : pages.pages)
        writeLayoutElement(out, *page, 2);
    out += "  </previewpages>\n</preparedreport>\n";
    return out;
}

void readPreparedPages(PreparedReport& pages, const QByteArray& data)
{
    pages.clear();
    QXmlStreamReader xml(data);
    try {
        if (!xml.readNextStartElement() || xml.name() != QLatin1String("preparedreport"))
            fileError(xml, QStringLiteral("not a prepared-pages file"));
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("outline")) {
                readOutline(xml, pages.outline);
            } else if (xml.name() == QLatin1String("previewpages")) {
                while (xml.readNextStartElement()) {
                    std::unique_ptr<ReportComponent> object = readLayoutElement(xml);
                    // Each element under previewpages must be a page; the pointer is released from
                    // object only after that check, then stored.
                    auto* page = dynamic_cast<ReportPage*>(object.get());
                    if (!page)
                        fileError(xml, QStringLiteral("%1 is not a page").arg(object->className()));
                    object.release();
                    pages.pages.emplace_back(page);
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            fileError(xml, xml.errorString());
        // Each top-level item's page must lie from 0 to the page count minus one.
        for (const OutlineItem& item : pages.outline) {
            if (item.page < 0 || item.page >= pages.pageCount())
                fileError(xml, QStringLiteral("an outline item points to no page"));
        }
    } catch (...) {
        // Any failure, a read error or an exception from object creation, leaves pages empty
        // before it is rethrown.
        pages.clear();
        throw;
    }
}

void savePreparedPages(const PreparedReport& pages, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writePreparedPages(pages)) < 0 || !file.commit())
        throw ReportError(QStringLiteral("Cannot write the file \"%1\": %2").arg(path, file.errorString()));
}

void loadPreparedPages(PreparedReport& pages, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Cannot open the file \"%1\": %2").arg(path, file.errorString()));
    // The whole file is read at once and parsed from memory.
    readPreparedPages(pages, file.readAll());
}

} // namespace davevo::report
