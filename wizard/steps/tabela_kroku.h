#pragma once

// Helpers of the steps whose windows repeat a pattern (a block of controls
// per form, person, month or rate): a control table made row by row at
// start-up, with the texts it points to kept alive, and the looks of
// controls switched off.

#include "wizard/krok_kreatora.h"

#include <QString>

#include <deque>
#include <span>
#include <string>
#include <vector>

namespace davevo {

class TVevavuButton;

// A control table made at run time. Keep it static per step class: the
// step's controls are made from it whenever a step of the class is made.
class TabelaKroku {
public:
    // A text kept for the table's lifetime.
    const char* T(std::string tekst) { return FNapisy.emplace_back(std::move(tekst)).c_str(); }
    void Dodaj(const std::string& nazwa, KlasaKontrolki klasa, const std::string& rodzic, const std::string& tekst,
               int left, int top, int width, int height, const std::string& opcje = std::string())
    {
        FWiersze.push_back({T(nazwa), klasa, T(rodzic), T(tekst), left, top, width, height, T(opcje)});
    }
    bool Pusta() const { return FWiersze.empty(); }
    std::span<const KontrolkaKroku> Wiersze() const { return FWiersze; }

private:
    std::deque<std::string> FNapisy;
    std::vector<KontrolkaKroku> FWiersze;
};

// The months as the steps name them ("styczeń" .. "grudzień"), m = 1..12.
const char* NazwaMiesiaca(int m);

// Twelve monthly amounts named przed + m + po in four quarter columns
// ("I kwartał" ..), from `top` of the panel; `wielka`: "Styczeń:" for
// "styczeń". Returns the height they take.
int DodajMiesiace(TabelaKroku& t, const std::string& panel, const std::string& przed, const std::string& po, int dec,
                  int top, bool wielka = false);

// Counts set by the arrows only (no typing), as the counting steps ask them.
void TylkoStrzalki(TwzfmKreatorKrok& krok, const QString& poczatekNazwy);

// The colour of an entry that cannot be filled in (light grey).
inline constexpr unsigned KolorWylaczonej = 14211288;
// Switches an entry on (white) or off (light grey) as the steps show it.
void UstawDostepnosc(QWidget* kontrolka, bool wlaczona);

} // namespace davevo
