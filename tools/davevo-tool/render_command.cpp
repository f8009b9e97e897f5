// davevo-tool render LAYOUT OUT [--page N]: draws a built-in layout (by
// name) or a layout file into a PDF (all pages) or a PNG (one page).

#include "tools/davevo-tool/command.h"

#include "forms/vxt_typed_cells.h"
#include "platform/report/report.h"
#include "resources/layout_resources.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

using namespace davevo::report;

// Pictures are drawn at twice the screen size so 7-point labels stay legible.
constexpr double kPngScale = 2.0;

int fail(const QString& message)
{
    QTextStream(stderr) << "davevo-tool render: " << message << "\n";
    return 2;
}

int render(const QStringList& arguments)
{
    QStringList positional;
    int pageNumber = 1;
    // Options may stand anywhere among the positionals. "--page 3" and "--page=3" are both
    // accepted, and a later --page replaces an earlier one.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--page") || a.startsWith(QLatin1String("--page="))) {
            // section(1) keeps everything after the first '='. A bare "--page" as the last
            // argument yields an empty value, which toInt rejects.
            const QString value = a.contains(QLatin1Char('=')) ? a.section(QLatin1Char('='), 1)
                                                                : (i + 1 < arguments.size() ? arguments[++i] : QString());
            bool ok = false;
            pageNumber = value.toInt(&ok);
            if (!ok || pageNumber < 1)
                return fail(QStringLiteral("--page needs a page number from 1"));
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1").arg(a));
        } else {
            positional << a;
        }
    }
    // Exactly LAYOUT and OUT are required; a third word or a missing one is refused here, before
    // anything is loaded.
    if (positional.size() != 2)
        return fail(QStringLiteral("usage: render LAYOUT OUT [--page N]"));
    const QString& layout = positional[0];
    const QString& out = positional[1];
    // The suffix is compared in lower case, so "OUT.PNG" counts as a picture.
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png"))
        return fail(QStringLiteral("the output must be a .pdf or a .png file"));

    davevo::RegisterVXTCells();
    // Layouts requested by name are looked up among the resources under "VXT_" plus the name. An
    // empty resource counts as absent.
    addLayoutProvider([](const QString& name) -> std::optional<QByteArray> {
        QByteArray text = davevo::resources::layoutResource(QStringLiteral("VXT_") + name);
        if (text.isEmpty())
            return std::nullopt;
        return text;
    });
    Report report;
    // An existing file wins over a built-in layout of the same name.
    if (QFileInfo(layout).isFile()) {
        report.loadFromFile(layout);
    } else if (std::optional<QByteArray> text = builtInLayout(layout)) {
        report.loadFromXml(*text);
    } else {
        return fail(QStringLiteral("no layout file or built-in layout \"%1\"").arg(layout));
    }

    // A PDF takes every page, so --page has no effect here.
    if (suffix == QLatin1String("pdf")) {
        exportPdf(report, out);
        return 0;
    }
    report.prepare(davevo::ptNormal);
    // The 1-based --page becomes a 0-based index. A null page means the number is past the
    // prepared pages, e.g. --page 3 on a two-page layout.
    const ReportPage* page = report.prepared().page(pageNumber - 1);
    if (!page)
        return fail(QStringLiteral("the layout has %1 page(s), not %2").arg(report.prepared().pageCount()).arg(pageNumber));
    // The page is drawn at kPngScale, so the picture is twice the screen size.
    if (!renderPage(*page, kPngScale).save(out, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

// A ReportError thrown while loading or drawing becomes a message and exit code 2, like the other
// failures.
const davevo::tool::ToolCommand renderCommand("render", "render LAYOUT OUT.pdf|OUT.png [--page N]",
                                              [](const QStringList& arguments) {
                                                  try {
                                                      return render(arguments);
                                                  } catch (const ReportError& e) {
                                                      return fail(e.message());
                                                  }
                                              });

} // namespace
