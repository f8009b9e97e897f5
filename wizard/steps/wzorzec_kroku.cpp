/*
 * Shared helpers that the wizard's steps call from their overrides. They find a main report or
 * attachment of the set in the wizard window's declarations list, and show panels by which reports
 * exist. They write control values into report cells by the control's type, insert and remove
 * steps and cards in the step list, add and remove reports, and turn link hints into addresses.
 * RaportZestawu is the single report lookup behind the panel, transfer, attachment and restriction
 * helpers, so its joint-return rule holds for all of them.
 */
#include "wizard/steps/wzorzec_kroku.h"

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/opcje_programu.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/look.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"

#include <QLocale>

#include <cmath>

namespace davevo {

bool CzyMalzonekWybrany(const TwzfmKreatorKrok& krok)
{
    return krok.Dane().Globalne().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr"));
}

TVXTReport* RaportZestawu(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba)
{
    // A PIT-36 or PIT-37 asked for any person but the taxpayer gives nullptr without a lookup. A
    // spouse's part of a joint return is reached through the taxpayer's report.
    if ((forma == dPIT36 || forma == dPIT37) && osoba != tpPodatnik)
        return nullptr;
    const TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    const int i = lista.IndexOf(forma, osoba);
    return i < 0 ? nullptr : lista.GetReport(i);
}

TVXTReport* ZalacznikZeznania(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba,
                              TDeklaracja rodzaj, TTypPodatnika osobaZalacznika, int numer)
{
    TVXTReport* raport = RaportZestawu(krok, forma, osoba);
    if (!raport)
        return nullptr;
    // The attachment's person may differ from the main report's. The spouse's PIT/WOT sits in the
    // taxpayer's joint PIT-36, keyed by the spouse and the copy number.
    const int i = raport->AnnexList().IndexOf(rodzaj, osobaZalacznika, numer);
    return i < 0 ? nullptr : raport->AnnexList().GetAnnex(i);
}

// ---------------------------------------------------------------- panels

void PokazKontrolke(TwzfmKreatorKrok& krok, const QString& nazwa, bool pokaz)
{
    if (QWidget* w = krok.Kontrolka<QWidget>(nazwa)) {
        // isHidden() equal to the wanted state means the control must change. A control already in
        // that state is left alone, and its parent is not re-aligned.
        if (w->isHidden() == pokaz) {
            w->setVisible(pokaz);
            WyrownajRodzica(w);
        }
    }
}

void PokazPaneleFormularzy(TwzfmKreatorKrok& krok, std::span<const PanelFormy> panele)
{
    // Every panel is hidden first, so one whose report is gone since the last pass does not stay
    // on screen.
    for (const PanelFormy& p : panele)
        PokazKontrolke(krok, QLatin1String(p.panel), false);
    // Read once for the whole table. Spouse rows are skipped without a report lookup while the
    // spouse is not chosen.
    const bool malzonek = CzyMalzonekWybrany(krok);
    for (const PanelFormy& p : panele)
        if ((p.osoba != tpMalzonek || malzonek) && JestZeznanie(krok, p.forma, p.osoba))
            PokazKontrolke(krok, QLatin1String(p.panel), true);
    krok.UporzadkujPanele();
}

QString TekstDlaPit36_37(const TwzfmKreatorKrok& krok, const QString& wzor)
{
    QString tekst = wzor;
    // Only PIT-36 is tested, so a set without PIT-36 gets "PIT-37" whether it holds PIT-37 or not.
    // The replacement works on the copy, and `wzor` stays as given.
    return tekst.replace(QLatin1String("PIT-[36, 37]"), JestZeznanie(krok, dPIT36, tpPodatnik)
                                                             ? QLatin1String("PIT-36")
                                                             : QLatin1String("PIT-37"));
}

QString KwotaWNotacji(double kwota)
{
    // Grouped from the thousands on, whatever the settings' minimum grouping.
    const QLocale ustawienia;
    // The C locale gives a '.' decimal point and no grouping, so the digits can be split here. The
    // sign is dropped here and added back below in the settings' form.
    const QString s = QLocale::c().toString(std::abs(kwota), 'f', 2);
    const qsizetype kropka = s.indexOf(QLatin1Char('.'));
    QString calkowite = s.left(kropka);
    // Separators go in from the right, so earlier positions do not shift. "1234567" takes one at
    // 4, then at 1, giving "1 234 567" with the settings' separator; three digits or fewer get
    // none.
    for (qsizetype i = calkowite.size() - 3; i > 0; i -= 3)
        calkowite.insert(i, ustawienia.groupSeparator());
    // Traced: -1360.5 gives "1360.50", then the integer part "1 360", then the settings' sign,
    // decimal point and "50".
    return (kwota < 0 ? ustawienia.negativeSign() : QString()) + calkowite + ustawienia.decimalPoint() +
           s.mid(kropka + 1);
}

// ---------------------------------------------------------------- transfer

bool PrzepiszKontrolke(TwzfmKreatorKrok& krok, const QWidget* kontrolka, TDeklaracja forma, TTypPodatnika osoba,
                       const QString& komorka, bool pusto)
{
    // With no report or no control, nothing is written and the result is false.
    TVXTReport* raport = RaportZestawu(krok, forma, osoba);
    if (!raport || !kontrolka)
        return false;
    TVXTCustomCell* cell = raport->GetCell(komorka);
    // qobject_cast also matches subclasses, so a control that fits several branches takes the
    // first one; a more specific type has to stay above its base.
    if (auto* c = qobject_cast<const TSCCheckbox*>(kontrolka))
        cell->SetAsBoolean(!pusto && c->Checked());
    else if (auto* r = qobject_cast<const TSCRadioButton*>(kontrolka))
        cell->SetAsBoolean(!pusto && r->Checked());
    else if (auto* f = qobject_cast<const TVevavuComboFloat*>(kontrolka))
        cell->SetAsFloat(pusto ? 0.0 : f->Value());
    else if (auto* i = qobject_cast<const TVevavuComboInteger*>(kontrolka))
        cell->SetAsInteger(pusto ? 0 : i->Value());
    else if (auto* s = qobject_cast<const TSCIntSpinEdit*>(kontrolka))
        cell->SetAsInteger(pusto ? 0 : s->IntValue());
    else if (auto* k = qobject_cast<const TSCPopupCalculator*>(kontrolka))
        cell->SetAsFloat(pusto ? 0.0 : k->Value());
    else if (auto* cs = qobject_cast<const TVevavuComboString*>(kontrolka))
        cell->SetAsString(pusto ? QString() : cs->Value());
    else if (auto* e = qobject_cast<const TSCMaskEdit*>(kontrolka))
        cell->SetAsString(pusto ? QString() : e->Text());
    else if (auto* m = qobject_cast<const TSCMemo*>(kontrolka))
        cell->SetAsString(pusto ? QString() : m->Text());
    else if (auto* cb = qobject_cast<const TSCCombobox*>(kontrolka))
        cell->SetAsString(pusto ? QString() : cb->Text());
    else
        return false;
    return true;
}

namespace {

// Hidden in its step: the control or one of its panels up to the step's
// scroll box was hidden by the step.
bool ukrytaWKroku(const TwzfmKreatorKrok& krok, const QWidget* w)
{
    // isHidden() reports only explicit hiding, so a step that is off screen does not make all its
    // controls count as hidden. The scroll box and anything above it are not checked, and a null
    // control gives false.
    for (; w && w != krok.scrollZawartosc; w = w->parentWidget())
        if (w->isHidden())
            return true;
    return false;
}

} // namespace

void PrzepiszKomorki(TwzfmKreatorKrok& krok, std::span<const PrzepisanieKomorki> tabela, bool pusteUkryte)
{
    for (const PrzepisanieKomorki& p : tabela) {
        const QWidget* w = krok.K<QWidget>(QLatin1String(p.kontrolka));
        // A shown control always writes its value. A hidden one writes the empty value only with
        // `pusteUkryte`.
        PrzepiszKontrolke(krok, w, p.forma, p.osoba, QLatin1String(p.komorka), pusteUkryte && ukrytaWKroku(krok, w));
    }
}

void OdczytajOgraniczenia(TwzfmKreatorKrok& krok, std::span<const PrzepisanieKomorki> tabela)
{
    for (const PrzepisanieKomorki& p : tabela) {
        // A row is skipped when no control is returned or the report is absent.
        auto* combo = krok.Kontrolka<TVevavuComboFloat>(QLatin1String(p.kontrolka));
        TVXTReport* raport = RaportZestawu(krok, p.forma, p.osoba);
        if (combo && raport)
            combo->SetRestrictedValue(raport->GetCell(QLatin1String(p.komorka))->GetRestrictedAsFloat());
    }
}

// ---------------------------------------------------------------- insertion

WstawianieKrokow::WstawianieKrokow(TwzfmKreatorKrok& krok, bool czyRekursywnie)
    : FKrok(krok)
    , FRekursywnie(czyRekursywnie)
{
}

TwzfmKreatorKrok* WstawianieKrokow::Wstaw(const QString& ramka, TTypPodatnika osoba, TDeklaracja forma, int numer,
                                          Opcje opcje, const QString& params)
{
    TKreatorLista& lista = FKrok.Kroki();
    const KlasaKroku* klasa = KlasaKroku::Ramka(ramka);
    // The step goes at its own list index plus FK, which counts the places that earlier calls
    // took, plus one.
    lista.InsertSingleton(FKrok.ListIndex() + FK, klasa, osoba, forma, numer, opcje.parent, params);
    // Looked up again because InsertSingleton inserts nothing when the step exists. Either way,
    // the step with these keys is returned.
    const int i = lista.IndexOf(klasa, osoba, forma, numer, params);
    TwzfmKreatorKrok* wstawiony = lista.GetFrame(i);
    if (wstawiony && opcje.sterujacy)
        lista.Sterujacy(i, true);
    // NastepnyKrok(true) returns the places that the new step's own following steps took, and FK
    // moves past them. Example: from index 5, a first call inserts at 6; a second with three
    // sub-steps inserts at 7, and FK goes to 5, then 6. A third call inserts at 11; Wynik() before
    // it gives 5.
    if (wstawiony && opcje.podkroki && FRekursywnie)
        FK += wstawiony->NastepnyKrok(true);
    // One place per call, even for a step that already existed, so repeated calls give the same
    // positions.
    ++FK;
    return wstawiony;
}

int RodzicKart(const TwzfmKreatorKrok& krok)
{
    TKreatorLista& lista = krok.Kroki();
    // The walk starts at the step itself and goes back to index 0.
    for (int i = krok.ListIndex(); i >= 0; --i)
        if (lista.GetFrame(i)->Stan().Zawiera(ksPokazany))
            return i;
    return -1;
}

// ---------------------------------------------------------------- removal

void UsunKroki(TwzfmKreatorKrok& krok, std::span<const char* const> ramki)
{
    for (const char* ramka : ramki)
        krok.Kroki().DeleteByNazwa(QLatin1String(ramka));
}

void UsunKroki(TwzfmKreatorKrok& krok, std::initializer_list<const char*> ramki)
{
    // The span views the initializer list's array, which lives until this call returns.
    UsunKroki(krok, std::span<const char* const>(ramki.begin(), ramki.size()));
}

bool UsunKarte(TwzfmKreatorKrok& karta, TwzfmKreatorKrok& liczacy, QWidget* licznik,
               std::initializer_list<const char*> podkroki, bool zostan)
{
    TKreatorLista& lista = karta.Kroki();
    // The sub-steps take the numbers their cards will have: the removed
    // card's goes last, the ones behind it move up. Their answers are saved
    // under the new numbers before the road is rebuilt from them, and put
    // back when the user keeps the card.
    const int numer = karta.Numer();
    // Pairs from all frame names in `podkroki` collect here, each with its old number, for the
    // save and the restore.
    std::vector<std::pair<TwzfmKreatorKrok*, int>> przenumerowane;
    for (const char* ramka : podkroki) {
        std::vector<TwzfmKreatorKrok*> kroki;
        // Gathers this frame's sub-steps with the card's person, form and params, whatever their
        // number.
        for (int i = 0; i < lista.Count(); ++i) {
            TwzfmKreatorKrok* k = lista.GetFrame(i);
            if (k->Name() == QLatin1String(ramka) && k->TypPodatnika() == karta.TypPodatnika() &&
                k->Deklaracja() == karta.Deklaracja() && k->Params() == karta.Params())
                kroki.push_back(k);
        }
        // The highest number among them goes to the removed card's sub-step; it is -1 when none
        // was found.
        int ostatni = -1;
        for (TwzfmKreatorKrok* k : kroki)
            ostatni = std::max(ostatni, k->Numer());
        for (TwzfmKreatorKrok* k : kroki)
            if (k->Numer() >= numer)
                przenumerowane.emplace_back(k, k->Numer());
        // The name test leaves earlier frames' pairs alone. Example: cards 0 to 3, card 1 removed:
        // sub-step 1 becomes 3, 2 becomes 1 and 3 becomes 2, while 0 keeps its number.
        for (auto& [k, stary] : przenumerowane)
            if (k->Name() == QLatin1String(ramka))
                k->SetNumer(stary == numer ? ostatni : stary - 1);
    }
    for (auto& [k, stary] : przenumerowane)
        k->Save();
    // Both list indices are read now, after the renumbering.
    const bool usunieta = lista.UsunDynamicznaKarte(karta.ListIndex(), liczacy.ListIndex(), licznik, zostan);
    if (!usunieta)
        for (auto& [k, stary] : przenumerowane) {
            k->SetNumer(stary);
            k->Save();
        }
    return usunieta;
}

// ---------------------------------------------------------------- the report list

bool DodajZeznanie(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba)
{
    TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    // Add gives a negative index when the report exists; then nothing is loaded and no change is
    // marked.
    const int i = lista.Add(forma, osoba, krok.Kreator().EkranObliczen());
    if (i < 0)
        return false;
    lista.GetReport(i)->LoadData();
    glowna::UstawWykrytoZmiany(true);
    return true;
}

void UsunZeznanie(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, bool zapisz)
{
    TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    const int i = lista.IndexOf(forma, osoba);
    if (i < 0)
        return;
    // Saved before Delete, while the report still exists; an absent report returns earlier without
    // marking a change.
    if (zapisz)
        lista.GetReport(i)->SaveData();
    lista.Delete(i);
    glowna::UstawWykrytoZmiany(true);
}

void PokazZakladkeDeklaracji(TwzfmKreatorKrok& krok)
{
    TfrmKreator& okno = krok.Kreator();
    if (!okno.CzyZakladkaDeklaracjiWidoczna())
        okno.pcZawartosc->setTabVisible(okno.pcZawartosc->indexOf(okno.tsAktywne), true);
}

// ---------------------------------------------------------------- buttons

void UstawTekstPrzycisku(TVevavuButton* przycisk, const QString& tekst)
{
    // The three pictures are drawn at the button's current width and height.
    const ObrazkiPrzycisku o = RysujPrzyciskZNapisem(tekst, przycisk->width(), przycisk->height());
    przycisk->SetPictureOff(o.wylaczony);
    przycisk->SetPictureOn(o.wlaczony);
    przycisk->SetPictureDisabled(o.nieaktywny);
}

void UstawAdresyLinkow(TwzfmKreatorKrok& krok)
{
    QString baza = Glowna().opcje().opcje_hostStronaProducenta.trimmed();
    // Trailing slashes are cut, so the base joined to a hint that starts with '/' has one slash.
    while (baza.endsWith(QLatin1Char('/')))
        baza.chop(1);
    if (!baza.isEmpty() && !baza.contains(QLatin1String("://")))
        baza = QStringLiteral("https://") + baza;
    const QString link = QStringLiteral("kre_") + krok.KrotkaNazwa() + QStringLiteral("_link_");
    // Only buttons named "kre_<short name>_link_..." whose hint starts with '/' change. With a
    // non-empty base, a second call finds no such hint, so no hint is prefixed twice.
    for (TVevavuButton* b : krok.findChildren<TVevavuButton*>())
        if (b->objectName().startsWith(link) && b->toolTip().startsWith(QLatin1Char('/')))
            b->setToolTip(baza + b->toolTip());
}

} // namespace davevo
