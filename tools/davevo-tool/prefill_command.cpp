// davevo-tool prefill JSON [--pick PIT-37,PIT-38] [--spouse JSON] [--set SET.xml] [--save SET.xml]
// Reads a prefilled-data reply ("Twój e-PIT") into a new guided set as the
// import window does (or into a saved set): the offered returns named in
// --pick are ticked (all of them by default), the taxpayer's reply first,
// then the spouse's. Prints every value written as KEY<TAB>VALUE; --save
// writes the set. A failed run prints and saves nothing (exit 2).

#include "tools/davevo-tool/command.h"

#include "data/kreator_dane.h"
#include "data/pfr_parser.h"
#include "tools/davevo-tool/baza_robocza.h"

#include <QHash>
#include <QTextStream>

#include <stdexcept>

namespace davevo::tool {

namespace {

class Blad : public std::runtime_error {
public:
    explicit Blad(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// The offered boxes the user ticks.
QStringList zaznacz(const QString& odpowiedz, const QStringList& wybor)
{
    std::vector<pfr::PoleListy> lista;
    const QString blad = pfr::ZbudujListe(odpowiedz, lista);
    if (!blad.isEmpty())
        throw Blad(blad);
    QStringList zaznaczone;
    for (const pfr::PoleListy& p : lista)
        if (wybor.isEmpty() || wybor.contains(p.nazwa))
            zaznaczone << p.nazwa;
    return zaznaczone;
}

// One pass of the window; false when the reply offers nothing that is picked.
bool przebieg(TKreatorDane& dane, const QString& plik, const QStringList& wybor, bool malzonek,
              std::vector<pfr::Wartosc>& zapisane)
{
    const QString odpowiedz = pfr::WczytajPlikOdpowiedzi(plik);
    const QStringList zaznaczone = zaznacz(odpowiedz, wybor);
    if (zaznaczone.isEmpty())
        return false;
    const QString blad = pfr::ParsujWybraneDeklaracje(dane, odpowiedz, zaznaczone, malzonek, &zapisane);
    if (!blad.isEmpty())
        throw Blad(blad);
    std::vector<pfr::Wartosc> przebiegi{{malzonek ? pfr::CzyMalzonek : pfr::CzyPodatnik, pfr::TypWartosci::Boolean, true}};
    if (malzonek)
        przebiegi.push_back({pfr::MalzonekWybrany, pfr::TypWartosci::Boolean, true});
    for (const pfr::Wartosc& w : przebiegi) {
        pfr::Zapisz(dane.Globalne(), w);
        zapisane.push_back(w);
    }
    return true;
}

int prefill(const QStringList& arguments)
{
    QStringList a = arguments;
    const QString pick = WyjmijOpcje(a, QStringLiteral("--pick"));
    const QString spouse = WyjmijOpcje(a, QStringLiteral("--spouse"));
    const QString set = WyjmijOpcje(a, QStringLiteral("--set"));
    const QString save = WyjmijOpcje(a, QStringLiteral("--save"));
    if (a.size() != 1 || a.first().startsWith(QStringLiteral("--")))
        throw std::invalid_argument("prefill needs one reply file: prefill JSON [--pick PIT-37,PIT-38] "
                                    "[--spouse JSON] [--set SET.xml] [--save SET.xml]");
    const QStringList wybor = pick.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QTextStream err(stderr);
    try {
        // The dictionaries of the tax offices and countries.
        const BazaRobocza baza;
        TKreatorDane dane;
        std::vector<pfr::Wartosc> zapisane;
        if (!set.isEmpty()) {
            if (!dane.ImportDataFromFile(set))
                throw Blad(dane.lastError());
        } else {
            dane.SetMetoda(kmKreator);
            pfr::WartosciPoczatkowe(dane.Globalne(), &zapisane);
        }
        if (!przebieg(dane, a.first(), wybor, false, zapisane))
            throw Blad(QStringLiteral("the reply offers no return to tick (%1)").arg(wybor.isEmpty() ? QStringLiteral("none offered") : pick));
        // A spouse's reply with nothing to tick goes on with the taxpayer's data.
        if (!spouse.isEmpty())
            przebieg(dane, spouse, wybor, true, zapisane);
        if (!save.isEmpty() && !dane.ExportDataToFile(save))
            throw Blad(QStringLiteral("cannot write %1").arg(save));

        QHash<QString, int> ostatni;
        for (int i = 0; i < int(zapisane.size()); ++i)
            ostatni[zapisane[i].klucz] = i;
        QTextStream out(stdout);
        for (int i = 0; i < int(zapisane.size()); ++i) {
            const pfr::Wartosc& w = zapisane[i];
            if (ostatni.value(w.klucz) == -1)
                continue;
            out << w.klucz << '\t' << pfr::TekstWartosci(zapisane[ostatni.value(w.klucz)]) << '\n';
            ostatni[w.klucz] = -1;
        }
        return 0;
    } catch (const std::runtime_error& e) {
        err << "davevo-tool prefill: " << QString::fromStdString(e.what()) << "\n";
        return 2;
    }
}

const ToolCommand prefillCommand(
    "prefill", "prefill JSON [--pick PIT-37,PIT-38] [--spouse JSON] [--set SET.xml] [--save SET.xml]", prefill);

} // namespace

} // namespace davevo::tool
