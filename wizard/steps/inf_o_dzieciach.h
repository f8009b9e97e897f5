#pragma once

// The card of one child for the child relief and the 4+ family relief: card
// n writes child slot n % 8 + 1 of the PIT/O copy n / 8 its host return
// carries (the return of the card's form kind and person). The relief
// controller inserts one card per child counted on the relief-sources step.

#include "wizard/krok_kreatora.h"

#include <QString>

#include <functional>

namespace davevo {

namespace db {
class Dataset;
}

class TVXTReport;

inline constexpr const char* kRamkaInfODzieciach = "fmKreatorKrok_InfODzieciach";

// The monthly relief for the card of that number (0 the first child): the
// first and second child, the third, the fourth and every further one.
double KwotaUlgiNaDziecko(int numer);

// The register of children as the picker: opened modally for the persons'
// PESEL or NIP (the spouse's empty without a spouse), it moves the table to
// the child the user chose and returns true when the user confirmed it.
// Tests put stand-ins here.
extern std::function<bool(db::Dataset& dzieci, const QString& idPodatnika, const QString& idMalzonka)> RejestrDzieci;

class TfmKreatorKrok_InfODzieciach final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_InfODzieciach(const KontekstKroku& k);

    QString GetNazwa() override;
    bool GetIsCorrect() override;
    // What the family-relief summary asks of each card.
    bool GetIsCorrectOut() { return GetIsCorrect(); }
    void TworzKontrolki() override;
    void InitControls() override;
    void InitValues() override;
    void ZerujDane() override;
    void PrzepiszDoAktywnych() override;
    void UstawPFR() override;

    // Empties every cell of the card's slot (nothing without the slot).
    void zerujDziecko();
    // The PIT/O copy the card writes and its slot (1..8); nullptr when the
    // host return or the copy is missing.
    TVXTReport* PitODziecka(int* slot) const;

    // Takes a child from the register of children.
    void PobierzDaneDziecka();
    // Reactions a user triggers (public for the tests' clicks by code).
    void RegulaPesel();
    void RegulaMiesiecy(bool malzonek);
    void PrzeliczKwoty();
    void WszystkieMiesiace(bool malzonek);

private:
    bool KartaMalzonka() const { return TypPodatnika() == tpMalzonek; }
    bool KartaPit36_37() const { return Deklaracja() == dPIT36 || Deklaracja() == dPIT37; }
    void PeselExit();
    void KlikMiesiaca(QObject* pole);
};

} // namespace davevo
