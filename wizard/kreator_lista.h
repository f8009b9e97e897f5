#pragma once

// The ordered list of the step frames of the open set (TKreatorLista). It
// inserts a step at most once per class and identity, remembers across the
// set which steps already had their first-time defaults (the main window's
// first-time list), moves forward and back, rebuilds the following steps when
// an earlier answer changed, deletes repeatable cards and renumbers the rest,
// and keeps the navigator tree and the progress bar of the wizard window.

#include "wizard/krok_kreatora.h"
#include "wizard/okno_kreatora.h"

#include <QString>

#include <functional>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace davevo {

class TfrmKreator;

class TKreatorLista final : public ListaKrokowKreatora {
public:
    explicit TKreatorLista(TfrmKreator& AKreator);
    ~TKreatorLista() override;
    TKreatorLista(const TKreatorLista&) = delete;
    TKreatorLista& operator=(const TKreatorLista&) = delete;

    TfrmKreator& Kreator() const { return FKreator; }
    int CurrentIndex() const { return FCurrentIndex; }
    int Count() const override { return static_cast<int>(FItems.size()); }
    TwzfmKreatorKrok* GetFrame(int AIndex) override;
    TwzfmKreatorKrok* CurrentFrame() override { return GetFrame(FCurrentIndex); }
    bool IsNextActive();
    bool IsPrevActive() const { return FCurrentIndex >= 0; }

    // Appends a new step (the navigator is refreshed); its position. A class
    // that is not registered adds nothing (-1).
    int Add(TKrokFrameClass AItem, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer, int AParent,
            const QString& AParams = QString());
    // Inserts a new step at AIndex (no navigator refresh); -1 when the class
    // is not registered.
    int Insert(int AIndex, TKrokFrameClass AItem, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer,
               int AParent, const QString& AParams = QString());
    // Inserts the step unless one of that class and identity exists; true
    // when it inserted one.
    bool InsertSingleton(int AIndex, TKrokFrameClass AItem, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja,
                         int ANumer, int AParent, const QString& AParams = QString());

    int IndexOf(const QString& ANazwa, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer,
                const QString& AParams = QString()) const;
    int IndexOf(TKrokFrameClass AClass, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer,
                const QString& AParams = QString(), bool AOdKonca = false) const;
    int IndexOf(const TwzfmKreatorKrok* AFrame) const;
    int IndexOfByNazwa(const QString& ANazwa) const;
    QString GetActiveFrameName() const;

    void Delete(int AIndex);
    void DeleteByNazwa(const QString& ANazwa);
    void DeleteByNazwaDeklaracja(const QString& ANazwa, TDeklaracja ADeklaracja);
    void Clear();
    void Sterujacy(int AIndex, bool ASteruj);
    void Sterujacy(TKrokFrameClass AClass, TTypPodatnika ATypPodatnika, TDeklaracja ADeklaracja, int ANumer,
                   bool ASteruj, const QString& AParams = QString());
    int CountClass(TKrokFrameClass AClass) const;

    void Start() override;
    bool Next();
    void Prev() override;
    void ShowStep(int AIndex) override { PokazKrok(AIndex); }
    // ShowStep with its result: false when anything failed on the way.
    bool PokazKrok(int AIndex);
    void UpdateKroki(int fromIndex);
    void UpdateKrokiFromCurrent() override { UpdateKroki(FCurrentIndex); }
    bool updateKrokiJesliTrzeba();
    void AfterLoad() override;
    void SaveAllData();
    bool UsunDynamicznaKarte(int AIndexKrokuDynamicznego, int AIndexKrokuSterujacego, QWidget* AKontrolkaSterujaca,
                             bool dontDoNext);
    void ustawAktywnyKrokPFR() override;
    void wstawKRSHelpowy(const QString& krs);
    void HideCurrentFrame();
    void ShowCurrentFrame();

    // The navigator's click on a node.
    void NawigatorClick(QTreeWidgetItem* node);
    void OdswiezNawigator();
    void UstawPostep();
    // The percent the progress bar shows.
    double Postep() const;

    // The first-time key of a step: name, form kind, person, number, params.
    static QString KluczPierwszyRaz(const TwzfmKreatorKrok& krok);

private:
    bool CzyOstatniPokazany(int AIndex) const;
    void odlacz(int AIndex);

    TfrmKreator& FKreator;
    std::vector<TwzfmKreatorKrok*> FItems;
    // Steps taken out of the list: never shown again, freed with the list.
    std::vector<std::unique_ptr<TwzfmKreatorKrok>> FOdlaczone;
    int FCurrentIndex = -1;
};

} // namespace davevo
