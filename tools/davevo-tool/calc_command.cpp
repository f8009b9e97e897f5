// davevo-tool calc --form KIND [--spouse] [--attach KIND[:P|M[:N]]]...
//   [--input VALUES.tsv]... [--set SET.xml] [--save SET.xml] [--check]
//   [--pdf OUT.pdf] [--xml OUT.xml] [--transfer OUT.pdf]
// Builds a declaration set (or opens a saved wizard data file), writes the
// given values into the forms as edits, calculates through the report
// engine and prints every cell of every report (with --check, the
// checker's messages instead), then the transfer form's cells.

#include "tools/davevo-tool/command.h"
#include "tools/davevo-tool/baza_robocza.h"
#include "tools/davevo-tool/xml_output.h"

#include "calc/zestaw_obliczeniowy.h"
#include "shell/printing/eksport_pdf.h"
#include "tools/davevo-tool/calc_check.h"
#include "tools/davevo-tool/transfer_output.h"
#include "wizard/steps/wybor_deklaracji.h"

#include <QTextStream>

#include <optional>

namespace {

int calc(const QStringList& arguments)
{
    using namespace davevo;
    try {
        QStringList argumenty = arguments;
        const bool sprawdz = argumenty.removeAll(QStringLiteral("--check")) > 0;
        // --pdf OUT.pdf: the set's forms exported as the print dialog does.
        const QString pdf = tool::WyjmijOpcje(argumenty, QStringLiteral("--pdf"));
        // --transfer OUT.pdf: the transfer form of the tax due, as its print dialog prints it.
        const QString przelew = tool::WyjmijOpcje(argumenty, QStringLiteral("--transfer"));
        const QString xml = tool::WyjmijOpcjeXml(argumenty);
        const OpisZestawu opis = ParsujOpisZestawu(argumenty);
        // The e-declaration's calculation looks up the dictionaries (country
        // codes) as the program's does.
        std::optional<tool::BazaRobocza> slowniki;
        if (!xml.isEmpty())
            slowniki.emplace();
        OpcjeDomyslne().wartosci = OpcjeBezOkien();
        ZestawObliczeniowy zestaw(opis.setFile);
        zestaw.Zbuduj(opis);
        for (const QString& plik : opis.inputFiles)
            zestaw.UstawZPliku(plik);
        zestaw.PrzeliczListe();
        // The form choice answered as the list stands: the program opens the
        // saved set with the same forms.
        if (!opis.saveFile.isEmpty())
            ZapiszWyborDeklaracji(zestaw.dane, zestaw.lista);
        if (!opis.saveFile.isEmpty() && !zestaw.ZapiszDoPliku(opis.saveFile))
            throw ZestawError(QStringLiteral("cannot write \"%1\"").arg(opis.saveFile));
        if (!pdf.isEmpty())
            EksportujRaportyDoPdf(zestaw.Raporty(), pdf);
        if (!xml.isEmpty())
            tool::ZapiszXmlZestawu(zestaw, xml);
        const QStringList komorkiPrzelewu =
            przelew.isEmpty() ? QStringList() : tool::ZapiszPrzelewZestawu(zestaw, przelew);
        QTextStream out(stdout);
        int wynik = 0;
        if (sprawdz)
            wynik = tool::WypiszKomunikatySprawdzacza(zestaw, out);
        else {
            for (const QString& linia : zestaw.Komorki())
                out << linia << "\n";
        }
        for (const QString& linia : komorkiPrzelewu)
            out << linia << "\n";
        return wynik;
    } catch (const ZestawError& error) {
        QTextStream(stderr) << "davevo-tool calc: " << error.message() << "\n";
    } catch (const std::exception& error) {
        QTextStream(stderr) << "davevo-tool calc: " << error.what() << "\n";
    }
    return 2;
}

const davevo::tool::ToolCommand calcCommand(
    "calc", "calc --form KIND [--spouse] [--attach KIND[:P|M[:N]]]... [--input VALUES.tsv] [--set SET.xml] [--save SET.xml] [--check] [--pdf OUT.pdf] [--xml OUT.xml] [--transfer OUT.pdf]",
    calc);

} // namespace
