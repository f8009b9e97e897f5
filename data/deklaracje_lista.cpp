/*
 * Keeps the main declaration reports of one wizard set as shared TVXTReport pointers, each report
 * holding its attachments in its own AnnexList. A new report is built by utworzRaport from its
 * layout resource. powiazZKlasa then points the globals at this set and wires the report's
 * callbacks to its calculation class, the list stores the report, and the class's CreateData runs
 * last. The constructor installs mainReports on the wizard data so that other code can read a
 * summary of the list, and the destructor removes it again. Methods that take a parent or list
 * index throw std::out_of_range through checkIndex, while Delete accepts a bad index. Most changes
 * refresh the tab name through OknoKreatoraListy.
 */
#include "data/deklaracje_lista.h"

#include "data/kreator_dane.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "resources/layout_resources.h"

#include <stdexcept>

namespace davevo {

// While this is null, changes to the list refresh no tab.
ReportListWizardWindow* OknoKreatoraListy = nullptr;

TDeklaracjeLista::TDeklaracjeLista(TKreatorDane& ADane) : FDane(ADane)
{
    // The summary captures this, which is why the destructor resets mainReports before the list
    // goes away.
    FDane.mainReports = [this] {
        std::vector<MainReportSummary> wynik;
        for (const std::shared_ptr<TVXTReport>& raport : FItems) {
            MainReportSummary opis;
            opis.kind = static_cast<TDeklaracja>(raport->Tag);
            opis.person = static_cast<TTypPodatnika>(raport->TypeTag);
            opis.name = raport->ReportName;
            TVXTReport* r = raport.get();
            // Holds a plain pointer and no share of the report. A cell that does not exist reads
            // as false.
            opis.booleanCell = [r](const QString& komorka) {
                return r->CellExists(komorka) && r->GetCell(komorka)->AsBoolean();
            };
            for (int i = 0; i < raport->AnnexList().Count(); ++i)
                opis.attachments << raport->AnnexList().Items(i)->ReportName;
            wynik.push_back(std::move(opis));
        }
        return wynik;
    };
}

TDeklaracjeLista::~TDeklaracjeLista()
{
    // The set closes: no class may read its document afterwards.
    if (AktualneDaneKreatora == &FDane)
        AktualneDaneKreatora = nullptr;
    FDane.mainReports = nullptr;
    FItems.clear();
}

std::unique_ptr<TVXTReport> TDeklaracjeLista::utworzRaport(TDeklaracja ATyp, TTypPodatnika ATypPodatnika)
{
    const QString skrypt = SkryptDeklaracji(ATyp);
    // A kind without a layout name, including any out-of-range ordinal, creates nothing.
    if (skrypt.isEmpty())
        return nullptr;
    auto raport = std::make_unique<TVXTReport>();
    raport->Tag = ATyp;
    raport->TypeTag = ATypPodatnika;
    // A missing resource or a thrown exception gives nullptr, and the unique_ptr frees the
    // half-built report.
    try {
        const QByteArray uklad = resources::layoutResource(QStringLiteral("VXT_") + skrypt);
        if (uklad.isEmpty())
            return nullptr;
        raport->SetScript(QString::fromUtf8(uklad));
    } catch (const std::exception&) {
        return nullptr;
    }
    raport->ReportName = NazwaDeklaracji(ATyp);
    raport->ScriptFile = skrypt;
    return raport;
}

const TVXTCalcDataKlasa* TDeklaracjeLista::powiazZKlasa(TVXTReport& AReport, OnScreenForm* AEdytor)
{
    // These globals are set on every call, even when the kind has no class, so the most recently
    // bound report decides which editor and data they point to.
    AktualnyEdytor = AEdytor;
    AktualneDaneKreatora = &FDane;
    const TVXTCalcDataKlasa* klasa = KlasaObliczen(AReport.Tag);
    if (!klasa)
        return nullptr;
    // Each callback captures the class pointer. A kind without a class gets no callbacks but is
    // still added.
    AReport.OnPrint = [klasa](TVXTReport* r) { klasa->PrintReport(r); };
    AReport.OnCalcData = [klasa](TVXTReport* r, TVXTCustomCell* c) { klasa->CalcData(r, c); };
    AReport.OnCalcDataExtended = [klasa](TVXTReport* r, TVXTCustomCell* c) { klasa->CalcDataExtended(r, c); };
    AReport.OnLoadData = [klasa](TVXTReport* r) { klasa->LoadData(r); };
    AReport.OnSaveData = [klasa](TVXTReport* r) { klasa->SaveData(r); };
    return klasa;
}

int TDeklaracjeLista::Add(TDeklaracja ATyp, TTypPodatnika ATypPodatnika, OnScreenForm* AEdytor)
{
    // A second report with the same kind and person is refused with -1.
    if (IndexOf(ATyp, ATypPodatnika) >= 0)
        return -1;
    std::unique_ptr<TVXTReport> nowy = utworzRaport(ATyp, ATypPodatnika);
    if (!nowy)
        return -1;
    const TVXTCalcDataKlasa* klasa = powiazZKlasa(*nowy, AEdytor);
    // CreateData runs only after Add, so the report is already in the list and the tab is already
    // refreshed when the class sees it.
    std::shared_ptr<TVXTReport> raport(std::move(nowy));
    const int indeks = Add(raport);
    if (klasa)
        klasa->CreateData(raport.get());
    return indeks;
}

int TDeklaracjeLista::Add(std::shared_ptr<TVXTReport> AItem)
{
    // No duplicate check is made here, unlike the typed Add.
    FItems.push_back(std::move(AItem));
    odswiezZakladke();
    return Count() - 1;
}

int TDeklaracjeLista::AddAnnex(int AParentIndex, TDeklaracja ATyp, TTypPodatnika ATypPodatnika,
                               OnScreenForm* AEdytor, int ANumer)
{
    checkIndex(AParentIndex);
    int indeks = -1;
    // A duplicate attachment (same kind, person and number) gives -1, but the tab is still
    // refreshed.
    if (IndexOfAnnex(AParentIndex, ATyp, ATypPodatnika, ANumer) < 0) {
        if (std::unique_ptr<TVXTReport> nowy = utworzRaport(ATyp, ATypPodatnika)) {
            nowy->ReportNumber = ANumer;
            const TVXTCalcDataKlasa* klasa = powiazZKlasa(*nowy, AEdytor);
            TVXTReport* raport = nowy.get();
            // The attachment list takes the report, loads it and recalculates
            // the main report; the class's creation hook comes after that.
            indeks = GetReport(AParentIndex)->AnnexList().Add(nowy.release());
            if (klasa)
                klasa->CreateData(raport);
        }
    }
    odswiezZakladke();
    return indeks;
}

int TDeklaracjeLista::AddAnnex(int AParentIndex, std::unique_ptr<TVXTReport> AItem)
{
    checkIndex(AParentIndex);
    TVXTAnnexList& zalaczniki = GetReport(AParentIndex)->AnnexList();
    TVXTReport* raport = AItem.get();
    // Ownership passes to the attachment list. When the list refuses the report and returns a
    // negative index, the report is deleted here.
    const int indeks = zalaczniki.Add(AItem.release());
    if (indeks < 0)
        delete raport; // refused: a report cannot be its own attachment
    odswiezZakladke();
    return indeks;
}

int TDeklaracjeLista::IndexOf(TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems[i]->Tag == ADeklaracja && FItems[i]->TypeTag == ATypPodatnika)
            return i;
    }
    return -1;
}

int TDeklaracjeLista::IndexOf(const TVXTReport* AReport) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems[i].get() == AReport)
            return i;
    }
    return -1;
}

int TDeklaracjeLista::IndexOfAnnex(int AParentIndex, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika,
                                   int ANumer) const
{
    checkIndex(AParentIndex);
    return GetReport(AParentIndex)->AnnexList().IndexOf(ADeklaracja, ATypPodatnika, ANumer);
}

// Attachments are counted whatever their number.
int TDeklaracjeLista::GetAnnexesCount(int AParentIndex, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika) const
{
    checkIndex(AParentIndex);
    const TVXTAnnexList& zalaczniki = GetReport(AParentIndex)->AnnexList();
    int ile = 0;
    for (int i = 0; i < zalaczniki.Count(); ++i) {
        const TVXTReport* z = zalaczniki.Items(i);
        if (z->Tag == ADeklaracja && z->TypeTag == ATypPodatnika)
            ++ile;
    }
    return ile;
}

TVXTReport* TDeklaracjeLista::GetReport(int AIndex) const
{
    checkIndex(AIndex);
    return FItems[AIndex].get();
}

// The returned share keeps the report alive after Delete removes it from the list.
std::shared_ptr<TVXTReport> TDeklaracjeLista::Share(int AIndex) const
{
    checkIndex(AIndex);
    return FItems[AIndex];
}

std::shared_ptr<TVXTReport> TDeklaracjeLista::Delete(int AIndex)
{
    std::shared_ptr<TVXTReport> wynik;
    // An index out of range returns an empty pointer without throwing, so Delete by kind and
    // person is harmless when IndexOf gives -1.
    if (AIndex >= 0 && AIndex < Count()) {
        wynik = std::move(FItems[AIndex]);
        FItems.erase(FItems.begin() + AIndex);
    }
    odswiezZakladke();
    return wynik;
}

std::shared_ptr<TVXTReport> TDeklaracjeLista::Delete(TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika)
{
    return Delete(IndexOf(ADeklaracja, ATypPodatnika));
}

void TDeklaracjeLista::DeleteAnnex(int AParentIndex, int AIndex)
{
    checkIndex(AParentIndex);
    TVXTAnnexList& zalaczniki = GetReport(AParentIndex)->AnnexList();
    if (AIndex >= 0 && AIndex < zalaczniki.Count())
        zalaczniki.Delete(AIndex);
    odswiezZakladke();
}

void TDeklaracjeLista::DeleteAnnex(int AParentIndex, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika,
                                   int ANumer)
{
    DeleteAnnex(AParentIndex, IndexOfAnnex(AParentIndex, ADeklaracja, ATypPodatnika, ANumer));
}

void TDeklaracjeLista::DeleteAnnexesByDeklaracja(int AParentIndex, TDeklaracja ADeklaracja)
{
    checkIndex(AParentIndex);
    TVXTAnnexList& zalaczniki = GetReport(AParentIndex)->AnnexList();
    // Going from the end means each deletion shifts only entries that have already been checked.
    for (int i = zalaczniki.Count() - 1; i >= 0; --i) {
        if (zalaczniki.Items(i)->Tag == ADeklaracja)
            zalaczniki.Delete(i);
    }
    odswiezZakladke();
}

void TDeklaracjeLista::DeleteAnnexesAll(int AParentIndex)
{
    checkIndex(AParentIndex);
    TVXTAnnexList& zalaczniki = GetReport(AParentIndex)->AnnexList();
    for (int i = zalaczniki.Count() - 1; i >= 0; --i)
        zalaczniki.Delete(i);
}

void TDeklaracjeLista::Clear()
{
    // Each Delete refreshes the tab, once per report.
    while (Count() > 0)
        Delete(0);
}

void TDeklaracjeLista::checkIndex(int AIndex) const
{
    // For example, an index of -1 gives "List index out of bounds (-1)".
    if (AIndex < 0 || AIndex >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
}

void TDeklaracjeLista::odswiezZakladke() const
{
    if (OknoKreatoraListy)
        OknoKreatoraListy->ustawNazweZakladkiDeklaracje();
}

} // namespace davevo
