#pragma once

// The program block: builds the program-wide objects in their fixed order,
// stops when the options file is missing, shows the splash when the options
// ask for it and runs the version and remote-options query once, all before
// the message loop.

#include <QString>

#include <memory>

namespace davevo {

class HttpClient;
class TdmBazaDanych;
class TfrmGlowna;
class OpcjeObliczenGlownej;
class TfrmSzukajUserowShow;

class StartProgramu {
public:
    explicit StartProgramu(HttpClient& http);
    ~StartProgramu();
    StartProgramu(const StartProgramu&) = delete;
    StartProgramu& operator=(const StartProgramu&) = delete;

    // Runs the start up to the message loop. False when the program is to
    // end without it (missing options file, unusable database file); the user
    // has been told why.
    bool Uruchom();
    // The program's exit code when Uruchom answered false: 0 after the
    // missing-options stop, 1 when the database file could not be used.
    int KodWyjscia() const { return kodWyjscia_; }

    TdmBazaDanych* baza() const { return baza_.get(); }
    TfrmGlowna* glowna() const { return glowna_.get(); }

private:
    HttpClient& http_;
    int kodWyjscia_ = 0;
    std::unique_ptr<TdmBazaDanych> baza_;
    std::unique_ptr<TfrmGlowna> glowna_;
    std::unique_ptr<OpcjeObliczenGlownej> opcjeObliczen_;
    std::unique_ptr<TfrmSzukajUserowShow> szukajUserow_;
};

// The application title: the program name, a blank and the tax year.
QString TytulAplikacji();

} // namespace davevo
