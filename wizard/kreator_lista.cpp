/*
 * Keeps the wizard's steps as an ordered list of frame pointers, with FCurrentIndex naming the
 * step on screen (-1 when there is none). Steps are created by their class through Insert, Add or
 * InsertSingleton, hidden until shown, and moved out to FOdlaczone when deleted. Next, Prev,
 * PokazKrok and NawigatorClick all change the visible step the same way: HideCurrentFrame, then a
 * new FCurrentIndex, then ShowCurrentFrame. UpdateKroki rebuilds every step from a given index
 * when an earlier answer changes. OdswiezNawigator and UstawPostep redraw the tree and the
 * progress bar from the ksPokazany and ksSterujacy flags.
 */
#include "wizard/kreator_lista.h"

#include "data/komunikat.h"
#include "forms/vevavu_button.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/sumy_krokow.h"
#include "wizard/wzory_wygladu.h"

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

#include <cmath>
#include <set>

namespace davevo {

namespace {


// Classes of the opening steps; Postep counts shown steps of these classes (or of classes that
// pass Jest against them) apart from the rest.
const char* const KlasyPoczatkowe[] = {
    "fmKreatorKrok_Kreator", "fmKreatorKrok_SposobOpodatkowania", "fmKreatorKrok_WyborPodatnika",
    "fmKreatorKrok_ZrodlaPrzychodow", "fmKreatorKrok_ZrodlaPrzychodowMalzonka",
};

} // namespace

TKreatorLista::TKreatorLista(TfrmKreator& AKreator) : FKreator(AKreator) {}

// Clear deletes the listed steps and, through FOdlaczone's unique_ptrs, the detached ones too, so
// the list owns every step it ever created.
TKreatorLista::~TKreatorLista() { Clear(); }

TwzfmKreatorKrok* TKreatorLista::GetFrame(int AIndex)
{
    // Out-of-range indexes, including the -1 of an empty wizard, give nullptr rather than failing.
    return AIndex >= 0 && AIndex < Count() ? FItems[AIndex] : nullptr;
}

bool TKreatorLista::IsNextActive()
{
    TwzfmKreatorKrok* krok = CurrentFrame();
    return FCurrentIndex >= 0 && krok && krok->IsCorrect();
}

int TKreatorLista::Add(TKrokFrameClass AItem, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer,
                       int AParent, const QString& AParams)
{
    const int i = Insert(Count(), AItem, ATypPodatnika, ADeklaracja, ANumer, AParent, AParams);
    if (i >= 0)
        OdswiezNawigator();
    return i;
}

int TKreatorLista::Insert(int AIndex, TKrokFrameClass AItem, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja,
                          int ANumer, int AParent, const QString& AParams)
{
    if (!AItem)
        return -1;
    // The new frame is identified and hidden, and it takes no part in navigation until it becomes
    // current.
    TwzfmKreatorKrok* krok = AItem->Utworz(FKreator);
    krok->UstawTozsamosc(ATypPodatnika, ADeklaracja, ANumer, AParent, AParams);
    krok->hide();
    // An index past either end is clamped, so Insert(Count(), ...) appends and a negative index
    // prepends.
    AIndex = std::clamp(AIndex, 0, Count());
    FItems.insert(FItems.begin() + AIndex, krok);
    // A step inserted before the one on screen moves it down.
    if (FCurrentIndex >= AIndex && FCurrentIndex >= 0 && Count() > 1)
        ++FCurrentIndex;
    // The returned position is the clamped one, e.g. inserting at 9 into a 4-step list returns 4.
    return AIndex;
}

QString TKreatorLista::KluczPierwszyRaz(const TwzfmKreatorKrok& krok)
{
    // The parts are joined with no separator.
    return krok.Name() + QString::number(krok.Deklaracja()) + QString::number(krok.TypPodatnika()) +
           QString::number(krok.Numer()) + krok.Params();
}

bool TKreatorLista::InsertSingleton(int AIndex, TKrokFrameClass AItem, TTypPodatnika ATypPodatnika,
                                    TDeklaracja ADeklaracja, int ANumer, int AParent, const QString& AParams)
{
    // A duplicate (same class by Jest, person, form, number and params) is refused before any
    // frame is created.
    if (!AItem || IndexOf(AItem, ATypPodatnika, ADeklaracja, ANumer, AParams, false) >= 0)
        return false;
    const int i = Insert(AIndex, AItem, ATypPodatnika, ADeklaracja, ANumer, AParent, AParams);
    if (i < 0)
        return false;
    TwzfmKreatorKrok* krok = FItems[i];
    const QString klucz = KluczPierwszyRaz(*krok);
    QStringList& pierwszyRaz = glowna::KrokiZainicjowanePierwszyRaz();
    // Only the first insertion of a given key in the main window's first-time list marks the step
    // ksNowy, so a step deleted and inserted again keeps its earlier answers.
    if (!pierwszyRaz.contains(klucz))
        krok->UpdateStan({ksNowy}, {});
    // The new step is built, loaded, initialised and updated at once, unlike Insert, which leaves
    // that to later navigation.
    krok->Tworz();
    krok->Load();
    krok->Init();
    krok->Update();
    pierwszyRaz << klucz;
    // Inserting a step counts as a change the main window must know about.
    glowna::UstawWykrytoZmiany(true);
    return true;
}

int TKreatorLista::IndexOf(const QString& ANazwa, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer,
                           const QString& AParams) const
{
    for (int i = 0; i < Count(); ++i) {
        const TwzfmKreatorKrok* k = FItems[i];
        if (k->Name() == ANazwa && k->TypPodatnika() == ATypPodatnika && k->Deklaracja() == ADeklaracja &&
            k->Numer() == ANumer && k->Params() == AParams)
            return i;
    }
    return -1;
}

int TKreatorLista::IndexOf(TKrokFrameClass AClass, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer,
                           const QString& AParams, bool AOdKonca) const
{
    if (!AClass)
        return -1;
    auto pasuje = [&](const TwzfmKreatorKrok* k) {
        // Steps with no class never match; the name of the frame plays no part here, unlike the
        // string overload.
        return k->Klasa() && k->Klasa()->Jest(AClass) && k->TypPodatnika() == ATypPodatnika &&
               k->Deklaracja() == ADeklaracja && k->Numer() == ANumer && k->Params() == AParams;
    };
    if (AOdKonca) {
        // AOdKonca searches from the end, which gives the last of several matching repeatable
        // cards.
        for (int i = Count() - 1; i >= 0; --i)
            if (pasuje(FItems[i]))
                return i;
    } else {
        for (int i = 0; i < Count(); ++i)
            if (pasuje(FItems[i]))
                return i;
    }
    return -1;
}

int TKreatorLista::IndexOf(const TwzfmKreatorKrok* AFrame) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), AFrame);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

int TKreatorLista::IndexOfByNazwa(const QString& ANazwa) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[i]->Name() == ANazwa)
            return i;
    return -1;
}

QString TKreatorLista::GetActiveFrameName() const
{
    return FCurrentIndex >= 0 && FCurrentIndex < Count() ? FItems[FCurrentIndex]->Name() : QString();
}

void TKreatorLista::odlacz(int AIndex)
{
    // The step keeps existing in FOdlaczone, so pointers to it held elsewhere stay valid until
    // Clear.
    TwzfmKreatorKrok* krok = FItems[AIndex];
    FItems.erase(FItems.begin() + AIndex);
    // A step taken out is never shown again.
    krok->hide();
    krok->setParent(nullptr);
    FOdlaczone.emplace_back(krok);
    // The current index keeps the same step when an earlier one goes; when the current step itself
    // goes, its successor takes its place or, at the end, the new last step does. E.g. with 3
    // steps and current 2, removing 2 leaves current 1; an emptied list gives -1.
    if (FCurrentIndex > AIndex)
        --FCurrentIndex;
    else if (FCurrentIndex == AIndex)
        FCurrentIndex = std::min(FCurrentIndex, Count() - 1);
}

void TKreatorLista::Delete(int AIndex)
{
    if (AIndex >= 0 && AIndex < Count())
        odlacz(AIndex);
}

void TKreatorLista::DeleteByNazwa(const QString& ANazwa)
{
    // Walking back to front means removing item i never shifts an item still to be checked.
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->Name() == ANazwa) {
            // Only this delete asks the step to Zeruj before it is detached.
            FItems[i]->Zeruj();
            odlacz(i);
        }
}

void TKreatorLista::DeleteByNazwaDeklaracja(const QString& ANazwa, TDeklaracja ADeklaracja)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->Name() == ANazwa && FItems[i]->Deklaracja() == ADeklaracja)
            odlacz(i);
}

void TKreatorLista::Clear()
{
    for (TwzfmKreatorKrok* k : FItems)
        delete k;
    FItems.clear();
    FOdlaczone.clear();
    // With no steps left the wizard has no current step, and the navigator is emptied.
    FCurrentIndex = -1;
    OdswiezNawigator();
}

void TKreatorLista::Sterujacy(int AIndex, bool ASteruj)
{
    if (TwzfmKreatorKrok* k = GetFrame(AIndex))
        ASteruj ? k->UpdateStan({ksSterujacy}, {}) : k->UpdateStan({}, {ksSterujacy});
}

void TKreatorLista::Sterujacy(TKrokFrameClass AClass, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja,
                              int ANumer, bool ASteruj, const QString& AParams)
{
    for (int i = 0; i < Count(); ++i) {
        const TwzfmKreatorKrok* k = FItems[i];
        if (AClass && k->Klasa() && k->Klasa()->Jest(AClass) && k->TypPodatnika() == ATypPodatnika &&
            k->Deklaracja() == ADeklaracja && k->Numer() == ANumer && k->Params() == AParams)
            Sterujacy(i, ASteruj);
    }
}

int TKreatorLista::CountClass(TKrokFrameClass AClass) const
{
    return static_cast<int>(std::count_if(FItems.begin(), FItems.end(), [&](const TwzfmKreatorKrok* k) {
        // A null AClass counts nothing.
        return AClass && k->Klasa() && k->Klasa()->Jest(AClass);
    }));
}

// ---------------------------------------------------------------- moving

void TKreatorLista::Start()
{
    // An empty list leaves FCurrentIndex as it was.
    if (Count() == 0)
        return;
    HideCurrentFrame();
    FCurrentIndex = 0;
    ShowCurrentFrame();
    OdswiezNawigator();
}

bool TKreatorLista::CzyOstatniPokazany(int AIndex) const
{
    // True when no step after AIndex has been shown yet, i.e. AIndex is the furthest step reached;
    // also true for the last index.
    for (int i = AIndex + 1; i < Count(); ++i)
        if (FItems[i]->Stan().Zawiera(ksPokazany))
            return false;
    return true;
}

bool TKreatorLista::Next()
{
    TwzfmKreatorKrok* biezacy = CurrentFrame();
    // Next always returns true; the early returns only end the step change.
    if (!biezacy)
        return true;
    KursorKlepsydry klepsydra;
    if (!biezacy->Potwierdzenie())
        return true;
    // When an answer changed the later, already shown steps, they are rebuilt from the current one
    // and Next starts over on the rebuilt list.
    if (updateKrokiJesliTrzeba()) {
        Next();
        return true;
    }
    biezacy = CurrentFrame();
    // Only the furthest step reached saves and expands its following steps (NastepnyKrok(false));
    // going forward through steps already visited moves without rebuilding them.
    if (CzyOstatniPokazany(FCurrentIndex)) {
        biezacy->Save();
        biezacy->Update();
        biezacy->NastepnyKrok(false);
        biezacy->Przepisz();
        biezacy->UpdateStan({ksPokazany}, {});
        glowna::UstawWykrytoZmiany(true);
    }
    int cel = IndexOf(biezacy) + 1;
    // Controlling steps are never shown: each one is run in place and passed over. The target is
    // looked up again after each one because its NastepnyKrok may insert or remove steps.
    while (cel < Count() && FItems[cel]->Stan().Zawiera(ksSterujacy)) {
        TwzfmKreatorKrok* sterujacy = FItems[cel];
        sterujacy->Update();
        sterujacy->NastepnyKrok(true);
        sterujacy->Przepisz();
        cel = IndexOf(sterujacy) + 1;
    }
    // The target is clamped to the last step, so Next on the last step stays on it.
    cel = std::min(cel, Count() - 1);
    if (cel != FCurrentIndex) {
        HideCurrentFrame();
        FCurrentIndex = cel;
        ShowCurrentFrame();
        OdswiezNawigator();
        FItems[FCurrentIndex]->SprawdzStanPrzed();
    }
    if (FCurrentIndex > 0)
        FItems[FCurrentIndex]->DopiszKlikKroku();
    return true;
}

void TKreatorLista::Prev()
{
    if (FCurrentIndex > 0) {
        // The leaving step gets PoprzedniKrok before it is hidden and saved.
        FItems[FCurrentIndex]->PoprzedniKrok();
        HideCurrentFrame();
        int i = FCurrentIndex - 1;
        // Going back passes over controlling steps but never below index 0, even when step 0 is a
        // controlling step.
        while (i > 0 && FItems[i]->Stan().Zawiera(ksSterujacy))
            --i;
        FCurrentIndex = i;
        ShowCurrentFrame();
        OdswiezNawigator();
        if (FCurrentIndex > 0)
            FItems[FCurrentIndex]->DopiszKlikKroku();
        return;
    }
    // At the first step, going back asks for confirmation and then restarts the wizard through the
    // main window; with no current step nothing happens.
    if (FCurrentIndex == 0 &&
        PytanieDwaPrzyciski(QStringLiteral("Cofnięcie się w tym miejscu usunie aktualne dane.\r\nCzy chcesz kontynuować?"),
                            QStringLiteral("Tak"), QStringLiteral("Nie"), 1))
        glowna::WrocNaPoczatek();
}

bool TKreatorLista::PokazKrok(int AIndex)
{
    if (Count() == 0)
        return false;
    try {
        HideCurrentFrame();
        // Any index is clamped into the list, e.g. -5 shows step 0.
        FCurrentIndex = std::clamp(AIndex, 0, Count() - 1);
        ShowCurrentFrame();
        FItems[FCurrentIndex]->SprawdzStanPrzed();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TKreatorLista::updateKrokiJesliTrzeba()
{
    TwzfmKreatorKrok* biezacy = CurrentFrame();
    // A rebuild is needed only when the step confirms, reports changes, and some later step was
    // already shown; otherwise Next expands the following steps normally.
    if (!biezacy || !biezacy->Potwierdzenie() || !biezacy->CzyWykrytoZmiany() || CzyOstatniPokazany(FCurrentIndex))
        return false;
    UpdateKrokiFromCurrent();
    return true;
}

void TKreatorLista::UpdateKroki(int fromIndex)
{
    if (fromIndex < 0 || fromIndex >= Count())
        return;
    KursorKlepsydry klepsydra;
    // The step on screen is hidden first: after the rebuild another step may
    // stand at its place, and a step dropped by it must not stay on screen.
    TwzfmKreatorKrok* pokazany = CurrentFrame();
    // Names of the steps from fromIndex that were shown or controlling; after the rebuild, the
    // last step bearing one of these names marks how far the wizard is treated as visited.
    std::set<QString> nazwy;
    for (int i = fromIndex; i < Count(); ++i) {
        TwzfmKreatorKrok* k = FItems[i];
        if (k->Stan().Zawiera(ksPokazany) || k->Stan().Zawiera(ksSterujacy))
            nazwy.insert(k->Name());
        k->Save();
    }
    // Child steps are dropped from the end toward fromIndex, and GetFrame guards against indexes
    // that earlier deletions put out of range.
    for (int i = Count() - 1; i >= fromIndex; --i)
        if (TwzfmKreatorKrok* k = GetFrame(i))
            k->DeleteKrokiPodrzedne();
    // Two passes of Init, Update, NastepnyKrok and Przepisz: koniec is fixed per pass, so steps
    // inserted during the first pass are run in the second, and the i < Count() guard stops a pass
    // when steps were removed.
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        const int koniec = Count();
        for (int i = fromIndex; i < koniec && i < Count(); ++i) {
            TwzfmKreatorKrok* k = FItems[i];
            k->Init();
            k->Update();
            k->NastepnyKrok(true);
            k->Przepisz();
        }
    }
    int ostatni = Count();
    // E.g. names {A, B} with B now at index 7: steps 0 to 7 (other than controlling ones) are
    // marked shown. When no name is found, ostatni stays Count() and every step is marked.
    for (int i = Count() - 1; i >= 0; --i)
        if (nazwy.count(FItems[i]->Name())) {
            ostatni = i;
            break;
        }
    for (int i = 0; i <= std::min(ostatni, Count() - 1); ++i)
        if (!FItems[i]->Stan().Zawiera(ksSterujacy))
            FItems[i]->UpdateStan({ksPokazany}, {});
    OdswiezNawigator();
    // The rebuild may have shortened the list, so the step to show is clamped; an emptied list
    // returns with no step shown.
    fromIndex = std::min(fromIndex, Count() - 1);
    if (fromIndex < 0)
        return;
    FItems[fromIndex]->SprawdzStanPrzed();
    // The step that was on screen, if it is still listed but no longer at fromIndex, is saved and
    // taken off the panel, since ShowCurrentFrame shows only the step at fromIndex.
    if (pokazany && pokazany != FItems[fromIndex] && IndexOf(pokazany) >= 0) {
        pokazany->Save();
        pokazany->UpdateStan({}, {ksNowy, ksAktywny});
        pokazany->hide();
        pokazany->setParent(nullptr);
    }
    FCurrentIndex = fromIndex;
    ShowCurrentFrame();
}

void TKreatorLista::AfterLoad()
{
    // After loading, every step is rebuilt from the first and the wizard advances once, before
    // each step is told with PoWczytaniu.
    UpdateKroki(0);
    Next();
    for (int i = 0; i < Count(); ++i)
        FItems[i]->PoWczytaniu();
}

void TKreatorLista::SaveAllData()
{
    // Steps never shown are not saved, so their defaults are not written.
    for (TwzfmKreatorKrok* k : FItems)
        if (k->Stan().Zawiera(ksPokazany))
            k->Save();
}

bool TKreatorLista::UsunDynamicznaKarte(int AIndexKrokuDynamicznego, int AIndexKrokuSterujacego,
                                        QWidget* AKontrolkaSterujaca, bool dontDoNext)
{
    // Only a refusal returns false; invalid indexes after consent still return true.
    if (!PytanieDwaPrzyciski(QStringLiteral("Czy na pewno chcesz usunąć tę kartę?"), QStringLiteral("Tak"),
                             QStringLiteral("Nie"), 2))
        return false;
    TwzfmKreatorKrok* karta = GetFrame(AIndexKrokuDynamicznego);
    TwzfmKreatorKrok* sterujacy = GetFrame(AIndexKrokuSterujacego);
    if (!karta || !sterujacy)
        return true;
    // Every card of its class clears what it wrote; the cards that stay
    // write again under their new numbers.
    ZerujKartyZalezne(*karta);
    int ostatni = -1;
    // The last card whose class equals the removed card's class or passes Jest against it.
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->Klasa() == karta->Klasa() || (FItems[i]->Klasa() && FItems[i]->Klasa()->Jest(karta->Klasa()))) {
            ostatni = i;
            break;
        }
    if (ostatni < 0)
        return true;
    // The removed card is moved behind the others of its group: with cards at 3, 4 and 5, removing
    // 3 erases it, shifts the rest to 3 and 4, and inserts it at 5.
    FItems.erase(FItems.begin() + AIndexKrokuDynamicznego);
    FItems.insert(FItems.begin() + ostatni, karta);
    // The cards of the removed card's class, person, form and params are
    // numbered again (whatever step now stands at its old place).
    TwzfmKreatorKrok* wzor = karta;
    int numer = 0;
    // Matching cards are numbered 0, 1, 2 in list order, so the moved card gets the highest
    // number, and each card saves under its new number.
    for (TwzfmKreatorKrok* k : FItems)
        if (k->Klasa() && k->Klasa()->Jest(wzor->Klasa()) && k->TypPodatnika() == wzor->TypPodatnika() &&
            k->Deklaracja() == wzor->Deklaracja() && k->Params() == wzor->Params()) {
            k->SetNumer(numer++);
            k->Save();
        }
    sterujacy->SprawdzStanPrzed();
    // The controlling widget is lowered by one (spin edit) or unchecked (checkbox); other widget
    // types are left unchanged.
    if (auto* spin = qobject_cast<TSCIntSpinEdit*>(AKontrolkaSterujaca))
        spin->SetIntValue(spin->IntValue() - 1);
    else if (auto* box = qobject_cast<TSCCheckbox*>(AKontrolkaSterujaca))
        box->SetChecked(false);
    // The controlling step saves its new value before UpdateKroki rebuilds the list from it.
    sterujacy->Save();
    UpdateKroki(IndexOf(sterujacy));
    if (!dontDoNext)
        Next();
    return true;
}

void TKreatorLista::ustawAktywnyKrokPFR()
{
    if (TwzfmKreatorKrok* k = CurrentFrame())
        k->UstawPFR();
}

void TKreatorLista::wstawKRSHelpowy(const QString& krs)
{
    if (TwzfmKreatorKrok* k = CurrentFrame())
        k->wstawKRSHelpowy(krs);
}

void TKreatorLista::HideCurrentFrame()
{
    TwzfmKreatorKrok* k = CurrentFrame();
    if (!k)
        return;
    // The leaving step always saves and loses ksNowy and ksAktywny, so it no longer counts as new
    // or active once off screen.
    k->Save();
    k->UpdateStan({}, {ksNowy, ksAktywny});
    k->hide();
    // Taking the frame off the panel keeps only the current step among the panel's children.
    k->setParent(nullptr);
}

void TKreatorLista::ShowCurrentFrame()
{
    TwzfmKreatorKrok* k = CurrentFrame();
    if (!k)
        return;
    // Init runs each time the step is shown, not only once.
    k->Init();
    k->setParent(FKreator.pnlKroki);
    UstawWyrownanie(k, alClient);
    k->show();
    WyrownajDzieci(FKreator.pnlKroki);
    // Showing a step marks it ksPokazany, which makes it count in the navigator, in Postep and in
    // SaveAllData.
    k->UpdateStan({ksPokazany, ksAktywny}, {});
    if (TVevavuButton* dalej = glowna::PrzyciskDalej()) {
        // Only the fmKreatorKrok_Koniec step gets the btnWzorZloz pictures on the forward button;
        // every other step gets btnWzorDalej.
        const QString wzor =
            k->Name() == QLatin1String("fmKreatorKrok_Koniec") ? QStringLiteral("btnWzorZloz") : QStringLiteral("btnWzorDalej");
        dalej->SetPictureOff(ObrazekWzoru(wzor, 0));
        dalej->SetPictureOn(ObrazekWzoru(wzor, 1));
    }
    UstawPostep();
}

// ---------------------------------------------------------------- navigator and progress

void TKreatorLista::OdswiezNawigator()
{
    QTreeWidget* drzewo = FKreator.tvNawigacja;
    if (!drzewo)
        return;
    // The tree is rebuilt from scratch, so it always reflects the list's current order and flags.
    drzewo->clear();
    std::vector<std::pair<TwzfmKreatorKrok*, QTreeWidgetItem*>> wezly;
    for (TwzfmKreatorKrok* k : FItems) {
        if (!k->Stan().Zawiera(ksPokazany))
            continue;
        QTreeWidgetItem* rodzic = nullptr;
        // A step nests under an earlier shown step whose list index equals its ParentListIndex; a
        // parent that is not shown or comes later leaves the step at top level.
        for (const auto& [krok, wezel] : wezly)
            if (k->ParentListIndex() >= 0 && IndexOf(krok) == k->ParentListIndex()) {
                rodzic = wezel;
                break;
            }
        auto* wezel = rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(drzewo);
        wezel->setText(0, QStringLiteral("- ") + k->Nazwa());
        // The node stores the frame pointer, not its index, so a click still finds the step after
        // the list was reordered.
        wezel->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(k)));
        wezly.emplace_back(k, wezel);
    }
    drzewo->expandAll();
}

void TKreatorLista::NawigatorClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    auto* krok = static_cast<TwzfmKreatorKrok*>(node->data(0, Qt::UserRole).value<void*>());
    const int i = IndexOf(krok);
    if (i < 0)
        return;
    TwzfmKreatorKrok* biezacy = CurrentFrame();
    // Unsaved changes on the current step are applied first (rebuild and Next) before jumping
    // away.
    if (biezacy && biezacy->CzyWykrytoZmiany()) {
        UpdateKrokiFromCurrent();
        Next();
    }
    // The rebuild may have dropped the step or moved it: it is found again,
    // and a step no longer in the list leaves the wizard where it is.
    const int cel = IndexOf(krok);
    if (cel >= 0)
        PokazKrok(cel);
    OdswiezNawigator();
    if (FCurrentIndex > 0)
        FItems[FCurrentIndex]->DopiszKlikKroku();
}

double TKreatorLista::Postep() const
{
    // T counts non-controlling steps, S shown opening steps, P other shown steps; a shown step is
    // counted in S or P even when it is a controlling step.
    int T = 0, S = 0, P = 0;
    for (const TwzfmKreatorKrok* k : FItems) {
        if (!k->Stan().Zawiera(ksSterujacy))
            ++T;
        if (!k->Stan().Zawiera(ksPokazany))
            continue;
        bool poczatkowy = false;
        for (const char* nazwa : KlasyPoczatkowe)
            if (const KlasaKroku* klasa = KlasaKroku::Ramka(QLatin1String(nazwa)); klasa && k->Klasa() && k->Klasa()->Jest(klasa))
                poczatkowy = true;
        poczatkowy ? ++S : ++P;
    }
    // An empty or all-controlling list gives 0.
    if (T == 0)
        return 0;
    // Before any step beyond the opening ones is shown, progress is 5 per opening step, e.g. S = 3
    // gives 15.
    if (P == 0)
        return 5.0 * S;
    // E.g. T = 10, S = 2, P = 3 gives (3 + 2) / 10 * 100 = 50.
    return double(P + S) / T * 100.0;
}

void TKreatorLista::UstawPostep()
{
    const double p = Postep();
    if (FKreator.imgKreatorPostepNad)
        FKreator.imgKreatorPostepNad->setFixedWidth(static_cast<int>(std::floor(p * 250 / 100)));
    if (FKreator.labKreatorPostep)
        FKreator.labKreatorPostep->setText(QString::number(static_cast<long long>(std::floor(p))) +
                                           QStringLiteral(" %"));
}

} // namespace davevo
