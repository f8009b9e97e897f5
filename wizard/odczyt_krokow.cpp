/*
 * Reads the state of a step's controls by name, finds other steps and the reports of the open set,
 * and writes values into report cells. Every lookup by name tolerates a control, step or report
 * that is absent: amounts read as 0, tests as false and finders return nullptr. Steps are found
 * through the register of step classes together with the step list. Reports are found in the
 * wizard's declaration list and annexes in the annex list of their report.
 */
#include "wizard/odczyt_krokow.h"

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"

#include <QAbstractButton>

namespace davevo {

// Only amount combos and calculators give a value; a missing control or one of any other class
// reads as 0.
double Kwota(const TwzfmKreatorKrok& krok, const char* nazwa)
{
    QWidget* k = krok.findChild<QWidget*>(QLatin1String(nazwa));
    if (auto* combo = qobject_cast<TVevavuComboFloat*>(k))
        return combo->Value();
    if (auto* kalkulator = qobject_cast<TSCPopupCalculator*>(k))
        return kalkulator->Value();
    return 0;
}

// Each name is read independently, so missing months simply add nothing.
double SumaMiesiecy(const TwzfmKreatorKrok& krok, const NazwyMiesiecy& n)
{
    double suma = 0;
    for (const char* nazwa : n.nazwy)
        suma += Kwota(krok, nazwa);
    return suma;
}

bool Wlaczona(const TwzfmKreatorKrok& krok, const NazwaKontrolki& n)
{
    auto* k = krok.findChild<QAbstractButton*>(QLatin1String(n.nazwa));
    return k && k->isChecked();
}

bool Dostepna(const TwzfmKreatorKrok& krok, const NazwaKontrolki& n)
{
    auto* k = krok.findChild<QWidget*>(QLatin1String(n.nazwa));
    // WA_ForceDisabled is set only when the control itself is disabled, so a control under a
    // disabled parent still counts as available.
    return k && !k->testAttribute(Qt::WA_ForceDisabled);
}

bool Widoczna(const TwzfmKreatorKrok& krok, const NazwaKontrolki& n)
{
    auto* k = krok.findChild<QWidget*>(QLatin1String(n.nazwa));
    // isHidden is true only for a control hidden itself, so one inside a hidden panel, or on a
    // step not yet shown, still counts as visible.
    return k && !k->isHidden();
}

// A frame name with no registered class calls f for no step; Jest also matches steps of derived
// classes.
void ZaKrokami(const TwzfmKreatorKrok& krok, const char* ramka, const std::function<void(TwzfmKreatorKrok&)>& f)
{
    const KlasaKroku* klasa = KlasaKroku::Ramka(QLatin1String(ramka));
    if (!klasa)
        return;
    TKreatorLista& lista = krok.Kroki();
    for (int i = 0; i < lista.Count(); ++i) {
        TwzfmKreatorKrok* k = lista.GetFrame(i);
        if (k && k->Klasa() && k->Klasa()->Jest(klasa))
            f(*k);
    }
}

TwzfmKreatorKrok* KrokONazwie(const TwzfmKreatorKrok& krok, const char* ramka, TTypPodatnika osoba,
                              TDeklaracja forma, int numer)
{
    TKreatorLista& lista = krok.Kroki();
    const int i = lista.IndexOf(QLatin1String(ramka), osoba, forma, numer);
    return i < 0 ? nullptr : lista.GetFrame(i);
}

bool KrokZbudowany(const char* ramka)
{
    return KlasaKroku::Ramka(QLatin1String(ramka)) != nullptr;
}

TVXTReport* RaportOsoby(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba)
{
    const TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    const int i = lista.IndexOf(forma, osoba);
    return i < 0 ? nullptr : lista.GetReport(i);
}

TVXTReport* RaportGospodarza(const TwzfmKreatorKrok& krok)
{
    // The PIT-36 is preferred; the PIT-37 is used only when the taxpayer has no PIT-36.
    if (TVXTReport* pit36 = RaportOsoby(krok, dPIT36, tpPodatnik))
        return pit36;
    return RaportOsoby(krok, dPIT37, tpPodatnik);
}

TVXTReport* Zalacznik(TVXTReport* raport, TDeklaracja forma, TTypPodatnika osoba, int numer)
{
    if (!raport)
        return nullptr;
    const int i = raport->AnnexList().IndexOf(forma, osoba, numer);
    return i < 0 ? nullptr : raport->AnnexList().GetAnnex(i);
}

void ZapiszKwote(TVXTReport& raport, const QString& komorka, double kwota)
{
    raport.GetCell(komorka)->SetAsFloat(kwota);
}

void ZapiszZnacznik(TVXTReport& raport, const QString& komorka, bool znacznik)
{
    TVXTCustomCell* c = raport.GetCell(komorka);
    // A few indicators are number cells of the layouts (the PIT-36 senior
    // relief): they hold 1 or 0, which reads back as the same Boolean.
    if (c->ControlType() == ctCheckBox || c->ControlType() == ctPlusMinusCheckBox)
        c->SetAsBoolean(znacznik);
    else
        c->SetAsFloat(znacznik ? 1 : 0);
}

bool MalzonekWybrany(const TwzfmKreatorKrok& krok)
{
    return krok.Dane().Globalne().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr"));
}

} // namespace davevo
