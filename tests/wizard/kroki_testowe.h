#pragma once

// Stand-in steps for the tests of the wizard framework: a step whose
// controls and reactions a test chooses, registered under any frame name for
// the time of a test, and the seed steps of the three methods. Every slot the
// framework calls is written to a shared log ("Init fmKreatorKrok_A_0_1_0_").

#include "data/kreator_dane.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/kreator_lista.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace davevo::test {

class KrokTestowy;

struct ZachowanieKroku {
    QString tytul = QStringLiteral("Krok");
    bool poprawny = true;
    std::function<void(KrokTestowy&)> initValues;
    std::function<void(KrokTestowy&, bool czyRekursywnie)> dodajNastepne;
    std::function<void(KrokTestowy&)> deleteKroki;
    std::function<void(KrokTestowy&)> przepisz;
    std::function<void(KrokTestowy&)> zeruj;
    // Extra rows of the step's window definition ("{S}" stands for the short name).
    std::vector<std::vector<QString>> wiersze;
};

// The log every stand-in step writes to.
QStringList& DziennikKrokow();

// The standard controls of a stand-in step (S its short name): a panel
// "kre_S_pan_1" holding a box "kre_S_ster_tak", a text "kre_S_kom_tekst", an
// amount "kre_S_kom_kwota", a count "kre_S_ster_liczba" and a spin edit
// "kre_S_ster_ile", and the help button "kre_S_par_kup_stosunek_pracy_numer_2"
// and link button "kre_S_link_artykul".
class KrokTestowy : public TwzfmKreatorKrok {
public:
    KrokTestowy(const KontekstKroku& k, std::shared_ptr<ZachowanieKroku> z);

    QString GetNazwa() override { return z_->tytul; }
    bool GetIsCorrect() override { return z_->poprawny; }
    void InitValues() override;
    int DodajNastepneKroki(bool czyRekursywnie) override;
    void DeleteKroki() override;
    void PrzepiszDoAktywnych() override;
    void ZerujDane() override;
    void UpdateKrok() override;

    // The standard controls.
    QString n(const char* reszta) const { return QStringLiteral("kre_") + KrotkaNazwa() + QLatin1String(reszta); }

    std::shared_ptr<ZachowanieKroku> z_;

private:
    void log(const char* co);
    std::vector<QByteArray> teksty_;
};

// Registers a stand-in class under a frame name until the object ends.
class RejestracjaKroku {
public:
    explicit RejestracjaKroku(const QString& nazwaRamki, std::shared_ptr<ZachowanieKroku> z = nullptr);
    ~RejestracjaKroku();
    RejestracjaKroku(const RejestracjaKroku&) = delete;
    RejestracjaKroku& operator=(const RejestracjaKroku&) = delete;
    const KlasaKroku* klasa() const { return klasa_; }
    ZachowanieKroku& z() { return *z_; }

private:
    QString nazwa_;
    std::shared_ptr<ZachowanieKroku> z_;
    const KlasaKroku* klasa_;
};

// The seed steps of the three methods. The form-choice stand-in keeps the
// chosen forms in its text "kre_WyborDeklaracji_kom_tekst" ("PIT-37 PIT/O:1")
// and makes the set's reports from it when it writes its answers.
class KrokiPoczatkowe {
public:
    KrokiPoczatkowe();
    RejestracjaKroku kreator;
    RejestracjaKroku wyborPodatnika;
    RejestracjaKroku wyborDeklaracji;
    RejestracjaKroku pracodawca;
};

// Makes the set's reports from a text "PIT-37 PIT/O PIT-38:M PIT/ZG:M" (each
// attachment to the last main report before it); keeps reports that stay.
void UstawRaportyZestawu(TfrmKreator& okno, const QString& opis);

} // namespace davevo::test
