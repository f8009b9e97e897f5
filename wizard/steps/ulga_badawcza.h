#pragma once

// The research-and-development relief of one return and person: the step
// that asks whether the relief is used and how (status of a research
// centre and its period, enterprise size, kinds of work, scientific units),
// which keeps the return's PIT/BR copies, and what its data steps and unit
// cards share: the step found from them, the first PIT/BR copy they write.

#include "data/deklaracja.h"
#include "wizard/krok_kreatora.h"

namespace davevo {

class TVXTReport;

inline constexpr const char* kRamkaUlgiBadawczej = "fmKreatorKrok_OdliczenieKosztowBadawczych";
inline constexpr const char* kRamkaKosztowBadawczych = "fmKreatorKrok_DaneOdliczenKosztowBadawczych";
inline constexpr const char* kRamkaRodzajowDzialalnosciBR = "fmKreatorKrok_DaneBadRozwRodzajeDzialalnosci";
inline constexpr const char* kRamkaSpolkiBR = "fmKreatorKrok_DaneBadRozwDaneSpolki";
inline constexpr const char* kRamkaJednostkiNaukowej = "fmKreatorKrok_DaneJednostkiNaukowej";

class TfmKreatorKrok_OdliczenieKosztowBadawczych final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_OdliczenieKosztowBadawczych(const KontekstKroku& k);

    QString GetNazwa() override;
    void InitControls() override;
    void InitValues() override;
    void DeleteKroki() override;
    int DodajNastepneKroki(bool czyRekursywnie) override;
    void UpdateKrok() override;
    void PrzepiszDoAktywnych() override;

    // The status period is the whole tax year (1.1 to 31.12).
    bool czyCalyRokBR() const;
    // The answers the data steps read.
    bool Ulga() const;
    bool Status() const;
    bool Mikro() const;
    // Units asked for (the count while its panel shows), 0 otherwise.
    int Jednostki() const;

    void UstawWidocznoscPaneli();
    void UstawOkresCentrum();

private:
    bool Zaznaczona(const char* nazwa) const;
    bool Widoczny(const char* panel) const;
    void UstawOkres(const char* odD, const char* odM, const char* doD, const char* doM);
};

// The relief step of the same return and person as `krok`; nullptr when
// the road has none.
TfmKreatorKrok_OdliczenieKosztowBadawczych* KrokUlgiBadawczej(const TwzfmKreatorKrok& krok);
// The PIT/BR copy `numer` of the step's person under the step's return (a
// spouse's relief on a joint PIT-36 hangs under the taxpayer's PIT-36);
// nullptr when the return or the copy is absent.
TVXTReport* ZalacznikBR(const TwzfmKreatorKrok& krok, int numer);
// "pod. " or "małż. " by the step's person.
QString OsobaBR(const TwzfmKreatorKrok& krok);

} // namespace davevo
