#pragma once

// The main window's run state: values set during one run by the version
// query, the usage counts, the checker and other windows, and read by most
// of the program. A fresh object is the state at start (the main window
// resets it by assigning RunState{}).

#include "data/deklaracja.h"

#include <QString>
#include <QStringList>

namespace davevo {

struct RunState {
    // From the version query's reply.
    int global_pfrTryb = 0;                       // 1 offers the prefilled-data import
    int global_sendDeclarationTryb = 0;           // 1 offers to e-mail a filed declaration
    int global_reklamaRovexTryb = 0;              // 1 shows the other-product advert instead of the partner logos
    QString global_sciezka_dll_chromium;          // address of the browser run-time package
    QString global_opcjeBlokady_wydrukLink;       // shown instead of the message when printing is not yet available
    QString global_opcjeBlokady_pdfLink;          // the same for PDF export
    QString global_opcjeBlokady_edeklaracjeLink;  // the same for e-filing
    QString global_opcjeLojalki_podziekowanieInstantLink; // thank-you page after a reported receipt, print or PDF
    QString global_opcjeLojalki_podziekowanieKoniecLink;  // thank-you page at close
    bool global_opcjeLojalki_zamknijEmailem = false;      // the thank-you window hides its close button
    bool global_opcjeLojalki_przyciskNowyRok = false;
    bool global_opcjeLojalki_przyciskNowyRokKolor = false;
    // False once the user declined an offered update in this run.
    bool global_czyPosiadamAktualnaWersje = true;

    // Usage counts.
    QString global_statySciezkaKlikania;          // the click path
    bool global_uruchomionyPierwszyRaz = false;   // this run created the first-run marker
    bool global_czyTyknietoChociazRazNaSytuacjePodatkowa = false;
    TSkadTykniecieZlozenie global_czyTyknietoChociazRazNaSytuacjePodatkowa_Rodzaj = stzWysylkaEdeklaracji;
    QStringList global_listaTyknietychKRSPoSytuacjiPodatkowej;
    bool global_czyAnulowacZaykanieProgramuPoPodziekowaniach = false;

    // The open declaration set.
    bool global_czyWykrytoZmiany = false;         // unsaved changes
    QStringList global_krokiZainicjowanePierwszyRaz;
    QStringList global_deklaracjeZainicjowanePierwszyRaz;
    bool global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = false;

    // The last check.
    bool global_sprawdzaczCzyBledy = false;
    bool global_sprawdzaczCzyInformacyjne = false;
};

} // namespace davevo
