// davevo-tool import --xml1 F --xml2 F --xml3 F --chosen CSV --children CSV
//   [--foreign CSV] [--utf8] [--correction] [--create]
// The bulk import window's analysis (with --create, the creation after an
// analysis without errors) on the program folder's database, offscreen, with
// the hidden wizard window of the import. After each run it prints the
// console as "KIND<TAB>TEXT" (a line break inside written "\n"), each results
// line as "RESULT<TAB>line" and the run's caption as "CAPTION<TAB>text".
// Messages go to the error stream. Exit 1 when a run finds errors, 2 on a
// missing option or an unreadable file.

#include "tools/davevo-tool/baza_robocza.h"
#include "tools/davevo-tool/command.h"

#include "calc/opcje_obliczen.h"
#include "calc/rejestr_klas.h"
#include "calc/zestaw_obliczeniowy.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "efiling/frm_edeklaracje_masowe_import.h"
#include "platform/shell/services.h"
#include "wizard/krok_kreatora.h"
#include "wizard/okno_kreatora.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

using namespace davevo;

class KomunikatyNaBledy final : public MessagePresenter {
public:
    explicit KomunikatyNaBledy(QTextStream& err) : err_(err) {}
    MessageAnswer present(const MessageRequest& request) override
    {
        QString tekst = request.text;
        err_ << tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")) << Qt::endl;
        return {};
    }

private:
    QTextStream& err_;
};

void wypisz(const TfrmEdeklaracjeMasoweImport& okno, int tryb, QTextStream& out)
{
    for (const LiniaKonsoli& l : okno.richKonsola->linie()) {
        QString tekst = l.tekst;
        out << l.rodzaj << '\t' << tekst.replace(QLatin1Char('\n'), QLatin1String("\\n")) << '\n';
    }
    for (int i = 0; i < okno.clbDane->count(); ++i)
        out << "RESULT\t" << okno.clbDane->item(i)->text() << '\n';
    out << "CAPTION\t" << (tryb == tiTworzenie ? okno.gbTworzenie : okno.gbAnaliza)->title() << '\n';
}

int import(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList a = arguments;
    const bool utf8 = a.removeAll(QStringLiteral("--utf8")) > 0;
    const bool korekta = a.removeAll(QStringLiteral("--correction")) > 0;
    const bool tworz = a.removeAll(QStringLiteral("--create")) > 0;
    QString pliki[6];
    const char* opcje[6] = {"--xml1", "--xml2", "--xml3", "--chosen", "--children", "--foreign"};
    for (int i = 0; i < 6; ++i)
        pliki[i] = tool::WyjmijOpcje(a, QLatin1String(opcje[i]));
    if (!a.isEmpty()) {
        err << "davevo-tool import: unknown argument " << a.first() << '\n';
        return 2;
    }
    for (int i = 0; i < 6; ++i) {
        if (pliki[i].isEmpty() && i < 5) {
            err << "davevo-tool import: " << opcje[i] << " is required\n";
            return 2;
        }
        if (!pliki[i].isEmpty() && !QFileInfo(pliki[i]).isReadable()) {
            err << "davevo-tool import: cannot read \"" << pliki[i] << "\"\n";
            return 2;
        }
    }

    struct Przywroc {
        std::unique_ptr<MessagePresenter> komunikaty;
        OknoKreatora* kreator = frmKreator;
        ~Przywroc()
        {
            Services::setMessages(std::move(komunikaty));
            frmKreator = kreator;
            OknoKreatoraListy = kreator;
        }
    } przywroc{Services::setMessages(std::make_unique<KomunikatyNaBledy>(err))};

    ZarejestrujKroki();
    ZarejestrujKlasyObliczen();
    OpcjeDomyslne().wartosci = OpcjeBezOkien();
    const tool::BazaProgramu baza;
    // The hidden wizard window as the import tile makes it.
    std::unique_ptr<OknoKreatora> kreator = UtworzOknoKreatora();
    if (!kreator) {
        err << "davevo-tool import: no wizard window is registered\n";
        return 2;
    }
    frmKreator = kreator.get();
    OknoKreatoraListy = kreator.get();
    kreator->SetMetoda(kmAktywna);
    kreator->SetCzyMasowyImport(true);

    TfrmEdeklaracjeMasoweImport okno(*kreator);
    okno.edPlikPracownicy->setText(pliki[0]);
    okno.edPlikPracownicy2->setText(pliki[1]);
    okno.edPlikPracownicy3->setText(pliki[2]);
    okno.edPlikWybraniPracownicy->setText(pliki[3]);
    okno.edPlikDzieci->setText(pliki[4]);
    okno.edPlikPrzychZagr->setText(pliki[5]);
    okno.cbCzyPrzychodyZagr->setChecked(!pliki[5].isEmpty());
    okno.cbCzyNaUnicode->setChecked(utf8);
    okno.cbCzyKorekta->setChecked(korekta);

    okno.bImportujClick();
    wypisz(okno, tiAnaliza, out);
    if (!okno.Import().CzyTworzenieDostepne())
        return 1;
    if (!tworz)
        return 0;
    okno.bTworzEdeklaracjeClick();
    wypisz(okno, tiTworzenie, out);
    return okno.Import().FDaneOK ? 0 : 1;
}

const davevo::tool::ToolCommand importCommand(
    "import",
    "import --xml1 F --xml2 F --xml3 F --chosen CSV --children CSV [--foreign CSV] [--utf8] [--correction] [--create]",
    import);

} // namespace
