/*
 * Runs the wizard command: parses the arguments, reads the answers document and refuses it if any
 * step it needs is not built, then opens the set on a freshly made wizard window and prints the
 * step list, the checker's verdict or every cell. The set is saved first when --save is given.
 * While it runs, Podmiana replaces the message and modal seams so no window waits for a user, and
 * Przywroc puts the previous global window pointers back on every return. Argument, read, open and
 * write failures all exit with 2.
 */
#include "wizard/narzedzie_kreatora.h"

#include "calc/opcje_obliczen.h"
#include "calc/rejestr_klas.h"
#include "calc/zestaw_obliczeniowy.h"
#include "checker/sprawdzacz.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vxt_message_list.h"
#include "platform/shell/services.h"
#include "wizard/frm_kreator.h"
#include "wizard/otwieranie_zestawu.h"

#include <QFile>

namespace davevo {

namespace {

// Messages go to the error stream and are answered as closing the window.
class KomunikatyNaBledy final : public MessagePresenter {
public:
    explicit KomunikatyNaBledy(QTextStream& err) : err_(err) {}
    MessageAnswer present(const MessageRequest& request) override
    {
        QString tekst = request.text;
        // replace changes the string it is called on, which is why the request text is copied
        // first.
        err_ << tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")) << '\n';
        return {};
    }

private:
    QTextStream& err_;
};

// Modal windows end as closed.
class ZamykaneOkna final : public ModalRunner {
public:
    // The dialog is never shown; Rejected is what closing it would return.
    int run(QDialog& dialog) override
    {
        (void)dialog;
        return QDialog::Rejected;
    }
};

// Puts a seam in place for the lifetime of the object.
class Podmiana {
public:
    // Each setter hands back the seam it replaced; it is kept here and put back by the destructor.
    explicit Podmiana(QTextStream& err)
        : komunikaty_(Services::setMessages(std::make_unique<KomunikatyNaBledy>(err)))
        , okna_(Services::setModal(std::make_unique<ZamykaneOkna>()))
    {
    }
    ~Podmiana()
    {
        Services::setMessages(std::move(komunikaty_));
        Services::setModal(std::move(okna_));
    }

private:
    std::unique_ptr<MessagePresenter> komunikaty_;
    std::unique_ptr<ModalRunner> okna_;
};

// Takes the first occurrence of an option with the value after it, removing both from the list, so
// that anything left over counts as an unknown argument. For example, with ["--data", "a",
// "--data", "b"] it returns "a" and leaves ["--data", "b"], which is then reported as unknown.
QString wartoscOpcji(QStringList& a, const QString& nazwa)
{
    const int i = a.indexOf(nazwa);
    if (i < 0)
        return {};
    if (i + 1 >= a.size())
        throw std::invalid_argument(nazwa.toStdString() + " needs a value");
    const QString wartosc = a.takeAt(i + 1);
    a.removeAt(i);
    return wartosc;
}

} // namespace

int KomendaKreatora(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    QStringList a = argumenty;
    QString dane, zapis;
    bool kroki = false, sprawdz = false;
    try {
        // Flags are removed before values are taken, so with ["--data", "--steps"] the flag is
        // gone and --data throws for lack of a value.
        kroki = a.removeAll(QStringLiteral("--steps")) > 0;
        sprawdz = a.removeAll(QStringLiteral("--check")) > 0;
        dane = wartoscOpcji(a, QStringLiteral("--data"));
        zapis = wartoscOpcji(a, QStringLiteral("--save"));
        if (!a.isEmpty())
            throw std::invalid_argument("unknown argument " + a.first().toStdString());
        if (dane.isEmpty())
            throw std::invalid_argument("--data ANSWERS.xml is required");
    } catch (const std::invalid_argument& e) {
        err << "davevo-tool wizard: " << e.what() << '\n';
        return 2;
    }

    QFile plik(dane);
    if (!plik.open(QIODevice::ReadOnly)) {
        err << "davevo-tool wizard: cannot read \"" << dane << "\"\n";
        return 2;
    }
    const QString tekst = QString::fromUtf8(plik.readAll());
    // The document is scanned as text before any window exists, so missing steps are reported
    // without opening anything.
    const QStringList brak = KrokiNiezbudowane(tekst);
    if (!brak.isEmpty()) {
        err << "davevo-tool wizard: steps not built: " << brak.join(QStringLiteral(", ")) << '\n';
        return 2;
    }

    Podmiana seamy(err);
    ZarejestrujKlasyObliczen();
    OpcjeDomyslne().wartosci = OpcjeBezOkien();
    std::unique_ptr<OknoKreatora> okno;
    // Przywroc is declared after okno, so it is destroyed first and the globals are restored
    // before the window they point to is freed.
    OknoKreatora* poprzednie = frmKreator;
    struct Przywroc {
        OknoKreatora* p;
        ~Przywroc()
        {
            frmKreator = p;
            OknoKreatoraListy = p;
        }
    } przywroc{poprzednie};
    // OtworzZestawWOknie calls this to make the window; both globals must point at it while the
    // set opens.
    auto utworz = [&]() -> OknoKreatora* {
        okno = UtworzOknoKreatora();
        frmKreator = okno.get();
        OknoKreatoraListy = okno.get();
        return okno.get();
    };

    QString blad;
    // Fails, with the reason in blad, on an import error, on a method other than the three
    // accepted, or when that method's first steps are not built.
    auto wczytaj = [&](OknoKreatora& o) {
        if (!o.Dane().ImportDataFromFile(dane)) {
            blad = o.Dane().lastError();
            return false;
        }
        const TKreatorMetoda m = o.Dane().Metoda();
        if (m != kmKreator && m != kmAktywna && m != kmPracodawca) {
            blad = QStringLiteral("unknown method %1").arg(static_cast<int>(m));
            return false;
        }
        if (!CzyMetodaDostepna(m)) {
            blad = QStringLiteral("the first steps of method %1 are not built").arg(static_cast<int>(m));
            return false;
        }
        return true;
    };
    if (!OtworzZestawWOknie(utworz, OpcjeDomyslne().global_deklaracjeZainicjowanePierwszyRaz(), wczytaj, {})) {
        // If no window was made, blad still holds nothing from wczytaj, so the missing
        // registration is named instead.
        if (!okno)
            blad = QStringLiteral("no wizard window is registered");
        err << "davevo-tool wizard: cannot open \"" << dane << "\": " << blad << '\n';
        return 2;
    }
    PoOtwarciuZestawu(*okno);
    auto* kreator = dynamic_cast<TfrmKreator*>(okno.get());
    if (!kreator) {
        err << "davevo-tool wizard: the registered wizard window has no steps of its own\n";
        return 2;
    }

    // The current step's Save runs before export so that its controls reach the data file.
    if (!zapis.isEmpty()) {
        if (TwzfmKreatorKrok* k = kreator->Kroki().CurrentFrame())
            k->Save();
        kreator->ZapiszListeDeklaracji();
        if (!okno->Dane().ExportDataToFile(zapis)) {
            err << "davevo-tool wizard: cannot write \"" << zapis << "\"\n";
            return 2;
        }
    }
    // --steps takes precedence over --check and the cell listing, though any --save has already
    // been written.
    if (kroki) {
        TKreatorLista& lista = kreator->Kroki();
        for (int i = 0; i < lista.Count(); ++i) {
            TwzfmKreatorKrok* k = lista.GetFrame(i);
            out << k->XMLNazwa() << '\t' << k->Stan().Tekst() << '\t' << k->Nazwa() << '\n';
        }
        return 0;
    }
    if (sprawdz) {
        return WypiszSprawdzenieZestawu(okno->Deklaracje(), okno->Metoda(), out) ? 1 : 0;
    }
    for (const QString& linia : KomorkiZestawu(okno->Deklaracje()))
        out << linia << '\n';
    return 0;
}

} // namespace davevo
