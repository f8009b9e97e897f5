#include "shell/start_programu.h"

#include "calc/rejestr_klas.h"
#include "shell/opcje_obliczen_glownej.h"

#include "data/baza_danych.h"
#include "data/frm_zestawy.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "data/szukaj_userow.h"
#include "efiling/frm_edeklaracje_masowe.h"
#include "efiling/frm_edeklaracje_masowe_import.h"
#include "efiling/frm_edeklaracje_okno.h"
#include "efiling/frm_kreator_pfr.h"
#include "platform/db/db_error.h"
#include "platform/shell/program_folder.h"
#include "shell/frm_glowna.h"
#include "shell/frm_splash.h"
#include "shell/okna_efilingu.h"
#include "wizard/frm_1procent_show.h"
#include "wizard/krok_kreatora.h"
#include "wizard/okno_kreatora.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace davevo {

QString TytulAplikacji() { return NazwaProgramu() + QLatin1Char(' ') + QString::number(RokPodatkowy); }

StartProgramu::StartProgramu(HttpClient& http) : http_(http) {}

StartProgramu::~StartProgramu() {
    if (glowna_ && &Glowna() == glowna_.get())
        InstalujGlowna(nullptr);
    EdytorZestawu = nullptr;
    OknaPodrzedne().importMasowy = nullptr;
    PrzegladarkaZestawow = nullptr;
    if (opcjeObliczen_ && &Opcje() == opcjeObliczen_.get())
        InstalujOpcje(nullptr);
    opcjeObliczen_.reset();
    szukajUserow_.reset();
    glowna_.reset();
    if (dmBazaDanych == baza_.get())
        dmBazaDanych = nullptr;
}

bool StartProgramu::Uruchom() {
    // The database module first: the main window reads and writes through it.
    try {
        baza_ = std::make_unique<TdmBazaDanych>();
        baza_->DataModuleCreate();
    } catch (const db::DbError& blad) {
        // The program cannot work without its database file.
        KomunikatOK(blad.message(), 3);
        kodWyjscia_ = 1;
        return false;
    }
    dmBazaDanych = baza_.get();

    // The windows the main window's commands open.
    OknaPodrzedne().edeklaracje = PokazOknoEDeklaracji;
    OknaPodrzedne().wysylkaMasowa = PokazOknoWysylkiMasowej;
    OknaPodrzedne().pfr = [](QWidget* wlasciciel) {
        if (!frmKreator)
            return OknaEfilingu::WynikPFR{};
        const WynikImportuPFR w = PokazOknoKreatorPFR(wlasciciel, frmKreator->Dane());
        return OknaEfilingu::WynikPFR{w.wstawiono, w.ucieczkaDoKreatora};
    };
    ZarejestrujOkno1Procent(PokazTfrm1procentShow);
    // The bulk import works on the hidden wizard window the import tile made.
    OknaPodrzedne().importMasowy = [this] {
        if (frmKreator)
            PokazOknoImportuMasowego(*frmKreator, glowna_.get());
    };

    // The wizard window and its steps, before the main window offers the
    // methods whose first steps exist.
    ZarejestrujKroki();
    glowna_ = std::make_unique<TfrmGlowna>(http_);
    frmGlowna = glowna_.get();
    InstalujGlowna(glowna_.get());
    // Saving a set names it in the set editor.
    EdytorZestawu = EdytujZestaw;
    // The open command picks the set in the saved sets' list.
    PrzegladarkaZestawow = WybierzZestaw;

    // Every form kind's calculation class, reading the main window's options.
    ZarejestrujKlasyObliczen();
    opcjeObliczen_ = std::make_unique<OpcjeObliczenGlownej>(*glowna_, *glowna_);
    InstalujOpcje(opcjeObliczen_.get());

    // The one search of the disks for older data, kept between uses.
    szukajUserow_ = std::make_unique<TfrmSzukajUserowShow>();
    frmSzukajUserowShow = szukajUserow_.get();

    QGuiApplication::setApplicationDisplayName(TytulAplikacji());

    // Without the options file the program is not installed: it says so and
    // ends once the rest of the start has run (with every option at its default).
    bool zakonczenie = false;
    if (!QFileInfo::exists(ProgramFolder::file(QStringLiteral("opcje.ini")))) {
        KomunikatOK(QStringLiteral("Brak pliku konfiguracyjnego. Zainstaluj program ponownie."));
        zakonczenie = true;
    }

    if (glowna_->opcje_czyWyswietlamySplashNaStarcie) {
        TfrmSplashShow splash(*glowna_);
        splash.bUruchom->show();
        splash.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        splash.ShowModal();
    }

    // Silent on failure; its reply is known before the main window is shown.
    glowna_->SprawdzWersjeIOpcje(false, false);

    return !zakonczenie;
}

} // namespace davevo
