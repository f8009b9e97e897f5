/*
 * Shared behaviour of the wizard window and the registration that lets the main window make one.
 * The factory and the method check are kept in function-local statics, so they exist on first use
 * whatever the order of static start-up, and ZarejestrujOknoKreatora replaces both in one call.
 * The load and calculate passes over the set both go through dlaRaportowZestawu. The destructor
 * clears each global pointer that still names the window being destroyed.
 */
#include "wizard/okno_kreatora.h"

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"

#include <QAction>

namespace davevo {

OknoKreatora* frmKreator = nullptr;

namespace {

FabrykaOknaKreatora& fabryka()
{
    // Built on the first call, so registration can run before or after other static objects are
    // made.
    static FabrykaOknaKreatora f;
    return f;
}

DostepnoscMetodyKreatora& dostepnosc()
{
    static DostepnoscMetodyKreatora d;
    return d;
}

// Every main report of the set, then each of its attachments, in list order.
template <class F>
void dlaRaportowZestawu(TDeklaracjeLista& lista, F&& f)
{
    // Each main report's attachments come right after it and before the next main report: reports
    // A (attachments A1, A2) and B are visited as A, A1, A2, B.
    for (int i = 0; i < lista.Count(); ++i) {
        TVXTReport* raport = lista.GetReport(i);
        f(*raport);
        for (int j = 0; j < raport->AnnexList().Count(); ++j)
            f(*raport->AnnexList().Items(j));
    }
}

} // namespace

OknoKreatora::OknoKreatora(QWidget* owner) : TwzForma(owner) {}

OknoKreatora::~OknoKreatora()
{
    // Each pointer is cleared only when it names this window, so freeing an older window leaves a
    // newer window's pointer in place.
    if (frmKreator == this)
        frmKreator = nullptr;
    if (OknoKreatoraListy == this)
        OknoKreatoraListy = nullptr;
}

TKreatorMetoda OknoKreatora::Metoda() { return Dane().Metoda(); }

bool OknoKreatora::CzyMasowyImport() { return Dane().CzyMasowyImport; }

void OknoKreatora::SetCzyMasowyImport(bool AWartosc) { Dane().CzyMasowyImport = AWartosc; }

void OknoKreatora::WczytajListeDeklaracji()
{
    dlaRaportowZestawu(Deklaracje(), [](TVXTReport& r) { r.LoadData(); });
}

void OknoKreatora::PrzeliczListeDeklaracji()
{
    dlaRaportowZestawu(Deklaracje(), [](TVXTReport& r) { r.CalcData(nullptr); });
}

void OknoKreatora::OdswiezPokazanyRaport()
{
    // With no editor, or an editor showing no report, nothing is redrawn.
    if (TVXTPreview* edytor = vxtEdytor(); edytor && edytor->VXTReport())
        edytor->RefreshReport();
}

void OknoKreatora::actDalejExecute()
{
    // Going through the action means a missing or disabled Next does nothing.
    if (QAction* a = actDalej(); a && a->isEnabled())
        a->trigger();
}

bool OknoKreatora::DialogKey(QKeyEvent* AKey)
{
    (void)AKey;
    // The base window takes no dialog key, so the main window handles them itself.
    return false;
}

void ZarejestrujOknoKreatora(FabrykaOknaKreatora f, DostepnoscMetodyKreatora d)
{
    fabryka() = std::move(f);
    dostepnosc() = std::move(d);
}

bool CzyMetodaKreatoraDostepna(TKreatorMetoda metoda)
{
    // With no factory, no method is offered. With a factory and an empty check, every method is
    // offered; otherwise the check decides.
    return fabryka() && (!dostepnosc() || dostepnosc()(metoda));
}

bool CzyOknoKreatoraZarejestrowane() { return static_cast<bool>(fabryka()); }

std::unique_ptr<OknoKreatora> UtworzOknoKreatora()
{
    return fabryka() ? fabryka()() : nullptr;
}

} // namespace davevo
