/*
 * FakeOknoKreatora owns a data document, a declarations list built on it, a FakeListaKrokow and a
 * preview. EkranPodgladu hands the preview's current report to the calculation classes. The
 * window, the list and every FakeKrok all write to one QStringList that the caller owns, and that
 * list must outlive the window. Start and AfterLoad rebuild the recorded steps from klasy and make
 * the first one current; ShowStep, Prev and the Next action then move within them.
 * WczytajListeDeklaracji and PrzeliczListeDeklaracji log and then run the base window's code, so
 * the declarations list does real work.
 */
#pragma once

// A wizard window for tests of the windows around it: a real data document,
// report list and on-screen form, actions and a print menu, and a step list
// of named steps; every call the main window makes is written to `log`.

#include "data/kreator_dane.h"
#include "data/klasa_obliczen.h"
#include "forms/vxt_preview.h"
#include "wizard/okno_kreatora.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace davevo::test {

class FakeOknoKreatora;

// A recorded step: each call appends "krok.<call> <class>" to the log. XMLNazwa for class
// TfmKreatorKrok_Start at index 0 gives "TfmKreatorKrok_Start_0_0_0_".
class FakeKrok final : public KrokKreatora {
public:
    FakeKrok(QStringList& log, const QString& klasa, int numer) : log_(log), klasa_(klasa), numer_(numer) {}
    QString NazwaKlasy() const override { return klasa_; }
    QString XMLNazwa() const override { return klasa_ + QStringLiteral("_0_0_%1_").arg(numer_); }
    void Save() override { log_ << QStringLiteral("krok.Save ") + klasa_; }
    void Update() override { log_ << QStringLiteral("krok.Update ") + klasa_; }
    void Przepisz() override { log_ << QStringLiteral("krok.Przepisz ") + klasa_; }
    void UstawPFR() override { log_ << QStringLiteral("krok.UstawPFR ") + klasa_; }

private:
    QStringList& log_;
    QString klasa_;
    int numer_;
};

class FakeListaKrokow final : public ListaKrokowKreatora {
public:
    explicit FakeListaKrokow(QStringList& log) : log_(log) {}

    // The steps a Start or AfterLoad gives (class names), and what AfterLoad
    // does besides (rebuilding the set's reports).
    QStringList klasy{QStringLiteral("TfmKreatorKrok_Start")};
    // Runs after the steps are rebuilt, so it sees the new ones; when it is empty, AfterLoad only
    // rebuilds.
    std::function<void()> poWczytaniu;

    void Start() override { log_ << QStringLiteral("Lista.Start"); zbuduj(); }
    void AfterLoad() override
    {
        log_ << QStringLiteral("Lista.AfterLoad");
        zbuduj();
        if (poWczytaniu)
            poWczytaniu();
    }
    void UpdateKrokiFromCurrent() override { log_ << QStringLiteral("Lista.UpdateKrokiFromCurrent"); }
    // An index outside 0..Count()-1 is still logged but keeps the current step.
    void ShowStep(int AIndex) override
    {
        log_ << QStringLiteral("Lista.ShowStep %1").arg(AIndex);
        if (AIndex >= 0 && AIndex < Count())
            biezacy = AIndex;
    }
    void Prev() override
    {
        log_ << QStringLiteral("Lista.Prev");
        if (biezacy > 0)
            --biezacy;
    }
    // Recorded steps come first, then obce. With 1 recorded and 2 foreign steps, index 2 gives
    // obce[1]; any other index, including biezacy's -1, gives nullptr.
    KrokKreatora* GetFrame(int AIndex) override
    {
        if (AIndex >= 0 && AIndex < static_cast<int>(kroki.size()))
            return kroki[AIndex].get();
        const int obcy = AIndex - static_cast<int>(kroki.size());
        return obcy >= 0 && obcy < static_cast<int>(obce.size()) ? obce[obcy] : nullptr;
    }
    KrokKreatora* CurrentFrame() override { return GetFrame(biezacy); }
    int Count() const override { return static_cast<int>(kroki.size() + obce.size()); }
    void ustawAktywnyKrokPFR() override
    {
        log_ << QStringLiteral("Lista.ustawAktywnyKrokPFR");
        if (KrokKreatora* k = CurrentFrame())
            k->UstawPFR();
    }
    // Not logged itself; the window's Next action logs "actDalej" before calling it. It stops at
    // the last step.
    void Dalej()
    {
        if (biezacy + 1 < Count())
            ++biezacy;
    }

    std::vector<std::unique_ptr<FakeKrok>> kroki;
    // Steps a test owns (real controls), listed after the recorded ones.
    std::vector<KrokKreatora*> obce;
    // -1 means no current step; zbuduj sets 0 whenever it made at least one step.
    int biezacy = -1;

private:
    // Clearing destroys the earlier FakeKrok objects, so pointers taken from GetFrame before Start
    // or AfterLoad no longer point at live steps; obce is left as it is.
    void zbuduj()
    {
        kroki.clear();
        for (int i = 0; i < klasy.size(); ++i)
            kroki.push_back(std::make_unique<FakeKrok>(log_, klasy[i], i));
        biezacy = kroki.empty() ? -1 : 0;
    }
    QStringList& log_;
};

// The on-screen form as the calculation classes see it.
class EkranPodgladu final : public OnScreenForm {
public:
    explicit EkranPodgladu(TVXTPreview& p) : p_(p) {}
    // Reads the preview on each call, so the calculation classes follow whatever report
    // SetVXTReport last set.
    TVXTReport* VXTReport() const override { return p_.VXTReport(); }

private:
    TVXTPreview& p_;
};

class FakeOknoKreatora final : public OknoKreatora {
public:
    // Every call of the main window, in order ("SetMetoda 2", "Lista.Start" ...).
    QStringList& log;
    TKreatorDane dane;
    TDeklaracjeLista deklaracje{dane};
    FakeListaKrokow lista{log};
    TVXTPreview* podglad;
    // Members are built in declaration order, so podglad is already set by the constructor when
    // ekran takes *podglad, and dane exists before deklaracje uses it; reordering these lines
    // would break that.
    EkranPodgladu ekran{*podglad};
    QAction* dalej;
    QAction* wstecz;
    QMenu* wydruk;
    QString nazwaZakladki;
    bool nawigatorDolny = false;
    bool zakladkaDeklaracji = false;

    // The preview, actions and menu take the window as parent, so Qt deletes them in the QObject
    // base destructor, after the members above are gone.
    explicit FakeOknoKreatora(QStringList& dziennik)
        : log(dziennik), podglad(new TVXTPreview(this)), dalej(new QAction(QStringLiteral("Dalej"), this)),
          wstecz(new QAction(QStringLiteral("Wstecz"), this)), wydruk(new QMenu(this))
    {
        setObjectName(QStringLiteral("frmKreator"));
        wydruk->setObjectName(QStringLiteral("mnuWydruk"));
        QObject::connect(dalej, &QAction::triggered, this, [this] {
            log << QStringLiteral("actDalej");
            lista.Dalej();
        });
        // The Back action only logs; it does not call lista.Prev.
        QObject::connect(wstecz, &QAction::triggered, this, [this] { log << QStringLiteral("actWstecz"); });
        log << QStringLiteral("utworzono");
    }
    ~FakeOknoKreatora() override
    {
        // The preview drops its report before the list is cleared, so it never holds a report the
        // list has removed.
        podglad->SetVXTReport(nullptr);
        deklaracje.Clear();
        log << QStringLiteral("zwolniono");
    }

    TKreatorDane& Dane() override { return dane; }
    TDeklaracjeLista& Deklaracje() override { return deklaracje; }
    ListaKrokowKreatora& Lista() override { return lista; }
    void SetMetoda(TKreatorMetoda AMetoda) override
    {
        log << QStringLiteral("SetMetoda %1").arg(AMetoda);
        dane.SetMetoda(AMetoda);
    }
    void InicjujAktywne() override { log << QStringLiteral("InicjujAktywne"); }
    void WczytajListeDeklaracji() override
    {
        log << QStringLiteral("WczytajListeDeklaracji");
        OknoKreatora::WczytajListeDeklaracji();
    }
    void PrzeliczListeDeklaracji() override
    {
        log << QStringLiteral("PrzeliczListeDeklaracji");
        OknoKreatora::PrzeliczListeDeklaracji();
    }
    TVXTPreview* vxtEdytor() override { return podglad; }
    OnScreenForm* EkranObliczen() override { return &ekran; }
    bool CzyZakladkaDeklaracji() const override { return zakladkaDeklaracji; }
    void PokazZakladkeKreatora() override
    {
        log << QStringLiteral("PokazZakladkeKreatora");
        zakladkaDeklaracji = false;
        pcZawartoscChange();
    }
    void pcZawartoscChange() override { log << QStringLiteral("pcZawartoscChange"); }
    // These two are kept in fields for tests to read and are not logged.
    void UstawNazweZakladkiKreatora(const QString& ANazwa) override { nazwaZakladki = ANazwa; }
    void PokazNawigatorDolny(bool APokaz) override { nawigatorDolny = APokaz; }
    QAction* actDalej() override { return dalej; }
    QAction* actWstecz() override { return wstecz; }
    QMenu* mnuWydruk() override { return wydruk; }
    void ustawNazweZakladkiDeklaracje() override {}

    // Adds a main report of the set and shows it on the declarations tab.
    TVXTReport* DodajIPokaz(TDeklaracja kind, TTypPodatnika person = tpPodatnik)
    {
        // A negative index from Add means nothing was added: nullptr is returned and the preview
        // keeps its report.
        const int i = deklaracje.Add(kind, person, &ekran);
        if (i < 0)
            return nullptr;
        TVXTReport* r = deklaracje.GetReport(i);
        podglad->SetVXTReport(r);
        return r;
    }
};

} // namespace davevo::test
