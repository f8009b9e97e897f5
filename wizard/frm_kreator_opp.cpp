// The 1.5% cells on the declarations tab of the wizard window: the
// organisation combo and the goal editor as the main window's options want
// them, and an organisation number handed over by the help window.

#include "calc/opcje_obliczen.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/jeden_procent.h"

#include <QLineEdit>

namespace davevo {

namespace {

// The forms whose organisation cell the help window fills while they are
// shown (PIT-OP only through wstawKRSHelpowy).
bool formaGlowna(int tag)
{
    // PIT-OP is left out, so czyAktywnaGlownaDeklaracjaKRS is false while a PIT-OP form is active.
    return tag == dPIT36 || tag == dPIT37 || tag == dPIT36L || tag == dPIT28 || tag == dPIT38 || tag == dPIT39;
}

// A null report gives a null cell, and every caller checks the result before using it.
TVXTCustomCell* komorka(TVXTReport* r, const char* nazwa) { return r ? r->GetCell(QLatin1String(nazwa)) : nullptr; }

} // namespace

// With KRS checking or opcje_oppCzyMorowyWyborKRS set, the combo becomes a plain field with no
// list button, read-only only under the latter. Otherwise it lists organisations and is editable
// only when opcje_oppRodzajKRS is "jedna" and the weighted-list flag is off.
void TfrmKreator::UstawComboOrganizacji()
{
    const OpcjeProgramu& o = Glowna().opcje();
    if (CzySprawdzanieKRS(o) || o.opcje_oppCzyMorowyWyborKRS) {
        ProcPodatku_organizacja->SetAutoDropDown(false);
        ProcPodatku_organizacja->SetButtonVisible(false);
        ProcPodatku_organizacja->SetEditReadOnly(o.opcje_oppCzyMorowyWyborKRS);
        return;
    }
    ProcPodatku_organizacja->SetAutoDropDown(true);
    ProcPodatku_organizacja->SetButtonVisible(true);
    ProcPodatku_organizacja->SetEditReadOnly(o.opcje_oppRodzajKRS != QLatin1String("jedna")
                                             || o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy);
}

// Keeps the value shown on entry so that the exit check can put it back when the typed number is
// rejected.
void TfrmKreator::ProcPodatku_organizacjaEnter() { dotychczasowyKRS = ProcPodatku_organizacja->Value(); }

void TfrmKreator::ProcPodatku_organizacjaExitControl()
{
    const OpcjeProgramu& o = Glowna().opcje();
    // Without any of the KRS checking options, the typed value stays exactly as entered.
    if (CzySprawdzanieKRS(o))
        ProcPodatku_organizacja->SetValue(SprawdzKRSPoWyjsciu(o, dotychczasowyKRS, ProcPodatku_organizacja->Value()));
}

// The KRS is taken from the active form's KRS cell and is empty when the form has no 1.5% cells.
// It decides both the flexible goal list and whether the editor is locked.
void TfrmKreator::WczytajCel(TVXTCustomCell* cell)
{
    const OpcjeProgramu& o = Glowna().opcje();
    TVXTReport* r = FEdytor->VXTReport();
    const KomorkiOPP* k = r ? KomorkiJednegoProcentu(static_cast<TDeklaracja>(r->Tag)) : nullptr;
    const TVXTCustomCell* nr = k ? komorka(r, k->krs) : nullptr;
    const QString krs = nr ? nr->RealAsString() : QString();
    // The list is cleared first so that repeated calls do not pile up items.
    edtCombo->clear();
    const bool elastyczna = o.opcje_oppListKRSCzyElastyczneCele
                            && Opcje().opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(NormalizujKRS(krs))
                                   == QLatin1String("lista");
    if (o.opcje_oppCelCzyLista || elastyczna)
        edtCombo->addItems(o.opcje_oppCelLista);
    const bool domyslna = NormalizujKRS(krs) == NormalizujKRS(o.opcje_oppNrKRS);
    // The editor is locked only when the options are "wiele" KRS with a "staly" goal and the form
    // holds the default organisation.
    if (QLineEdit* e = edtCombo->lineEdit())
        e->setReadOnly(o.opcje_oppRodzajKRS == QLatin1String("wiele") && o.opcje_oppRodzajCel == QLatin1String("staly")
                       && domyslna);
    edtCombo->SetText(CelDoEdycji(o, krs, cell->RealAsString()));
}

void TfrmKreator::ZapiszCel(TVXTCustomCell* cell)
{
    const OpcjeProgramu& o = Glowna().opcje();
    TVXTReport* r = FEdytor->VXTReport();
    const KomorkiOPP* k = r ? KomorkiJednegoProcentu(static_cast<TDeklaracja>(r->Tag)) : nullptr;
    const TVXTCustomCell* nr = k ? komorka(r, k->krs) : nullptr;
    // This is the reverse of WczytajCel: CelDoZapisu adds the phrase back, depending on the KRS
    // currently in the form.
    cell->SetAsString(CelDoZapisu(o, nr ? nr->RealAsString() : QString(), edtCombo->Text()));
}

void TfrmKreator::ZapiszKRS(TVXTCustomCell* cell)
{
    const OpcjeProgramu& o = Glowna().opcje();
    // Runs the exit check first, so a rejected number is replaced by the restored one before it is
    // written into the cell.
    ProcPodatku_organizacjaExitControl();
    const QString krs = ProcPodatku_organizacja->Value();
    cell->SetAsString(krs);
    TVXTReport* r = FEdytor->VXTReport();
    const KomorkiOPP* k = r ? KomorkiJednegoProcentu(static_cast<TDeklaracja>(r->Tag)) : nullptr;
    // In "wiele" mode the goal cell is overwritten with this organisation's goal, which is the
    // configured goal only for the default number and empty for any other.
    if (k && o.opcje_oppRodzajKRS == QLatin1String("wiele"))
        if (TVXTCustomCell* cel = komorka(r, k->cel))
            cel->SetAsString(CelOrganizacji(o, krs));
    // The consent cell is set only when opcje_oppCzyMorowyWyborKRS is on and the list of consents
    // is not empty.
    if (k && o.opcje_oppCzyMorowyWyborKRS && !o.opcje_oppMoroweZgody.isEmpty())
        if (TVXTCustomCell* zgoda = komorka(r, k->zgoda))
            zgoda->SetAsBoolean(Opcje().opcje_zwrocZgodeDlaListaKRS(NormalizujKRS(krs)));
    // Without a report only the KRS cell is written; nothing is saved or recalculated.
    if (!r)
        return;
    // Saving comes before the reload, so the reload and recalculation start from the values just
    // written.
    r->SaveData();
    if (o.opcje_oppCzyListaKRS) {
        r->LoadData();
        r->CalcData(nullptr);
    }
}

bool TfrmKreator::czyAktywnaGlownaDeklaracjaKRS()
{
    TVXTReport* r = FEdytor->VXTReport();
    return FDeklaracje->Count() > 0 && CzyZakladkaDeklaracji() && r && formaGlowna(r->Tag);
}

bool TfrmKreator::czyKrokJedenProcent()
{
    return !CzyZakladkaDeklaracji() && FKroki->GetActiveFrameName() == QLatin1String("fmKreatorKrok_1ProcPodatku");
}

void TfrmKreator::wstawKRSHelpowy(const QString& krs)
{
    // The wizard method hands the number to the steps, the active-form method writes it into the
    // cells, and any other method ignores it.
    switch (FDane->Metoda()) {
    case kmKreator:
        FKroki->wstawKRSHelpowy(krs);
        return;
    case kmAktywna:
        break;
    default:
        return;
    }
    const std::optional<QString> nazwa = OrganizacjaPodanegoKRS(krs);
    // OrganizacjaPodanegoKRS has already shown the error message, so nothing is changed here.
    if (!nazwa)
        return;
    TVXTReport* r = FEdytor->VXTReport();
    // A form without 1.5% cells gets no change, yet the confirmation message is still shown.
    if (const KomorkiOPP* k = r ? KomorkiJednegoProcentu(static_cast<TDeklaracja>(r->Tag)) : nullptr) {
        if (TVXTCustomCell* nr = komorka(r, k->krs))
            nr->SetAsString(krs);
        if (TVXTCustomCell* cel = komorka(r, k->cel))
            cel->SetAsString(QString());
        OpcjeProgramu& o = Glowna().opcje();
        // This clears the program's options, not just the form, so the goal phrase stays empty for
        // later goals as well.
        if (o.opcje_oppListKRSCzyCeleJakoFrazy)
            o.opcje_oppCelFraza.clear();
        r->SaveData();
        r->LoadData();
        r->CalcData(nullptr);
        FEdytor->RefreshReport();
    }
    KomunikatOK(QStringLiteral("Zmieniono organizację na: ") + *nazwa, 1);
}

} // namespace davevo
