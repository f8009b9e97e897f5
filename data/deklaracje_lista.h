#pragma once

// The report list of a declaration set: its main form reports in the order
// they were added, each with its own attachment list. It is the one place
// where the set's form reports are made: from the layout of a form kind, for
// a person (and, for an attachment, a number), bound to the kind's
// calculation class.
//
// Ownership: the list shares the main reports with whoever asks for them
// (Share, or the result of Delete); a main report is freed when the last
// holder lets go, so unlinking never frees one a caller still holds and
// nothing is freed twice. Attachments belong to their main report's
// attachment list, which frees them when they are deleted.

#include "data/deklaracja.h"
#include "data/klasa_obliczen.h"

#include <memory>
#include <vector>

namespace davevo {

class TKreatorDane;
class TVXTReport;

// What the report list needs of the wizard window: the caption of its
// declarations tab rewritten after the set's reports changed.
class ReportListWizardWindow {
public:
    virtual ~ReportListWizardWindow() = default;
    virtual void ustawNazweZakladkiDeklaracje() = 0;
};

// The wizard window of the open set; nullptr while none exists.
extern ReportListWizardWindow* OknoKreatoraListy;

class TDeklaracjeLista {
public:
    // An empty list of the set kept in ADane; the document lists the set's
    // main reports through it (its name) for as long as the list lives.
    explicit TDeklaracjeLista(TKreatorDane& ADane);
    ~TDeklaracjeLista();
    TDeklaracjeLista(const TDeklaracjeLista&) = delete;
    TDeklaracjeLista& operator=(const TDeklaracjeLista&) = delete;

    TKreatorDane& Dane() const { return FDane; }
    int Count() const { return static_cast<int>(FItems.size()); }

    // Creates the main report of a kind for a person; its index, or -1 when
    // the list has one of that kind and person or the layout cannot be loaded.
    int Add(TDeklaracja ATyp, TTypPodatnika ATypPodatnika, OnScreenForm* AEdytor);
    // Appends an existing report; its index.
    int Add(std::shared_ptr<TVXTReport> AItem);
    // Creates an attachment of the main report at AParentIndex; its index in
    // that attachment list, or -1 when one of that kind, person and number
    // exists or the layout cannot be loaded.
    int AddAnnex(int AParentIndex, TDeklaracja ATyp, TTypPodatnika ATypPodatnika, OnScreenForm* AEdytor,
                 int ANumer);
    // Appends an existing report to that attachment list, which takes it.
    int AddAnnex(int AParentIndex, std::unique_ptr<TVXTReport> AItem);

    int IndexOf(TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika) const;
    int IndexOf(const TVXTReport* AReport) const;
    int IndexOfAnnex(int AParentIndex, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika, int ANumer) const;
    int GetAnnexesCount(int AParentIndex, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika) const;

    // The main report at a position; std::out_of_range outside the list.
    TVXTReport* GetReport(int AIndex) const;
    TVXTReport* Items(int AIndex) const { return GetReport(AIndex); }
    // A holder of the main report at a position (std::out_of_range outside).
    std::shared_ptr<TVXTReport> Share(int AIndex) const;

    // Unlink a main report and hand it back; nothing (and an empty result)
    // when the index is outside the list or the report is absent.
    std::shared_ptr<TVXTReport> Delete(int AIndex);
    std::shared_ptr<TVXTReport> Delete(TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika);
    // Remove and free an attachment; an index outside that attachment list
    // does nothing.
    void DeleteAnnex(int AParentIndex, int AIndex);
    void DeleteAnnex(int AParentIndex, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika, int ANumer);
    // Remove and free, last to first, every attachment of that kind (any
    // person, any number) / every attachment of that main report.
    void DeleteAnnexesByDeklaracja(int AParentIndex, TDeklaracja ADeklaracja);
    void DeleteAnnexesAll(int AParentIndex);
    // Unlinks every main report.
    void Clear();

private:
    // A report of the kind built from its layout, or nullptr when the layout
    // cannot be had or loaded.
    static std::unique_ptr<TVXTReport> utworzRaport(TDeklaracja ATyp, TTypPodatnika ATypPodatnika);
    // Makes the set current for the classes and binds the kind's class.
    const TVXTCalcDataKlasa* powiazZKlasa(TVXTReport& AReport, OnScreenForm* AEdytor);
    void checkIndex(int AIndex) const;
    void odswiezZakladke() const;

    TKreatorDane& FDane;
    std::vector<std::shared_ptr<TVXTReport>> FItems;
};

} // namespace davevo
