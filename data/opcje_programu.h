#pragma once

// The main window's options: the maker's settings for a distribution, read
// once at start from the enciphered "opcje.ini" beside the program (section
// "opcje", a few values in section "save") and from "podz.ini". The fields
// stand here, below the main window, so that every window can read them
// through the main window's interface (data/okno_glowne.h); reading and
// writing the files is the main window's (shell/opcje_programu.h).

#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>

namespace davevo {

inline constexpr int LiczbaBanerow = 11;

struct OpcjeProgramu {
    // Pictures, logos and links.
    QString opcje_linkLogoSplash;
    QString opcje_linkLogoProgram;
    QString opcje_linkLogoProgram2;
    QString opcje_linkLogoPartnerSplash;
    QString opcje_linkLogoPartnerBelka;
    std::array<QString, LiczbaBanerow> opcje_baner;      // file names in folder "img"
    std::array<QString, LiczbaBanerow> opcje_banerLink;  // their click links
    bool opcje_banerCzyLosowo = false;

    // Where the maker's servers and pages are (settings of the installation).
    QString opcje_hostKomunikacja;      // version query and other exchanges
    QString opcje_hostStronaProducenta; // the maker's web pages
    QString opcje_hostStronaRovex;      // the other product's web pages
    QString opcje_hostStatystyki;       // the usage counts (empty: none are sent)
    QString opcje_hostInformacje;       // the mail-out of a filed declaration

    // The 1.5% organisation and goal.
    QString opcje_oppRodzajKRS = QStringLiteral("jedna");
    QString opcje_oppRodzajCel = QStringLiteral("edytowalny");
    int opcje_oppSzerokoscPrzyciskuWiecej = 100;
    int opcje_oppListaKRSIlePierwszychNiepowtarzalnych = 0;
    QString opcje_oppNrKRS;
    QString opcje_oppKRSNazwaWyswietlana;
    QString opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat;
    QString opcje_oppKRSFiltrOgolny;
    QString opcje_oppCel;
    QString opcje_oppLinkPrzyciskuWiecej;
    QString opcje_oppCelFraza;
    QString opcje_oppCelFrazaLacznik;
    QString opcje_oppNazwaPrzyciskuWiecej;
    QString opcje_oppJedenProcentNaglowek;
    QString opcje_oppMoroweDomyslnyKRS;
    QString opcje_oppPojedynczyOpisKRS;
    QString opcje_oppPojedynczyObrazekKRS;
    QString opcje_oppPojedynczyLinkKRS;
    QString opcje_oppKRSWyrozniony;                   // the featured organisation (KRSWyrozniony)
    QString opcje_oppPolitykaPrywatnosciWyroznionej;  // its privacy text
    QString opcje_oppListaKRSOpis;
    QString opcje_oppListaKRSLink;
    QString opcje_oppListKRSCele;               // "krs#goal;krs#goal"
    QString opcje_oppKRSNazwy;                  // "krs#name;krs#name"
    QString opcje_oppListKRSElastyczneCeleRodzaje;
    QString opcje_oppMoroweStanyCelow;
    QString opcje_oppMoroweZgody;               // KRS numbers separated by ","
    QString opcje_oppMorowaListaWymuszonaKolejnosc; // read, not turned into a list

    QStringList opcje_oppListaKRS;              // split at ","
    QStringList opcje_listaKRSWagi;             // one weight per entry of opcje_oppListaKRS
    QStringList opcje_oppMorowaListaUkryciaOpisuLogaNazwy;
    QStringList opcje_oppListaKRSOpisy;         // one per entry of opcje_oppListaKRS
    QStringList opcje_oppListaKRSLinki;         // split at ";"
    QStringList opcje_oppListaKRSLinkiDodatkowe;
    QStringList opcje_oppListaKRSObrazki;
    QStringList opcje_oppCelLista;              // split at "#"

    bool opcje_oppCzyListaKRS = false;
    bool opcje_oppListaKRSCzyDomyslnaWymuszaZaznaczenieNaLiscie = false;
    bool opcje_oppCzyKRSYWazone = false;
    bool opcje_oppCzyLosowyKRSInicjujacy = false;
    bool opcje_oppCzyZgoda = false;
    bool opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = false;
    bool opcje_oppCzyKRSPustyNieprawidlowy = false;
    bool opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem = false;
    bool opcje_oppCzyKRSEdytowalnyWracajacyNieupartyResztaUkrytaZKreatorem = false;
    bool opcje_oppCzyKRSListaLosowaCzyszczonyFiltr = false;
    bool opcje_oppCelCzyLista = false;
    bool opcje_oppCzyPrzyciskWiecej = false;
    bool opcje_oppWyborKRSUkrytaStrzalkaDwuklik = false;
    bool opcje_oppKRSPominWyborPozostawPusty = false;
    bool opcje_oppFrazaCzyInfo = false;
    bool opcje_oppCzyFrazaDlaWszystkich = false;
    bool opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazona = false;
    bool opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow = false;
    bool opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy = false;
    bool opcje_oppCzyMoroweStanyCelow = false;
    bool opcje_oppCzyMorowyWyborKRS = false;
    bool opcje_oppCzyMoroweOpisyKRS = false;
    bool opcje_oppCzyMorowyWyborKRSCzyDomyslnaWazona = false;
    bool opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna = false;
    bool opcje_oppMorowyCzyDomyslnyNieNaLiscie = false;
    bool opcje_oppMorwyWymusLinkWyboru = false;
    bool opcje_oppCzyMorowyOpisBezLinkaZmianyOPP = false;
    bool opcje_oppCzyMorowaStrzalkaKRS = false;
    bool opcje_oppListKRSCzyCeleJakoFrazy = false;
    bool opcje_oppCelCzyAlphaNumericWithSpace = false;
    bool opcje_oppListKRSCzyElastyczneCele = false;

    // The forced tax office and address parts.
    QString opcje_jedynySlusznyUS;
    QString opcje_jedyneSluszneWojewodztwo;
    QString opcje_jedynySlusznyPowiat;
    QString opcje_jedynaSlusznaGmina;
    QString opcje_proponowanyUSFiltr;
    QString opcje_podpowiedzWypelniWMiejscowosci;
    QString opcje_kodyUSKtorychMaNiebycGdyNiewidocznyFiltr;
    QStringList opcje_listaKodyUSKtorychMaNiebycGdyNiewidocznyFiltr;

    // Other switches.
    bool opcje_czyTelefonEmail = false;
    bool opcje_czyEdycjaListyOPP = false;
    bool opcje_czyWylaczycWiadomosciAutomatyczne = false;
    bool opcje_czyBezLinkaLogoVevavu = false;
    bool opcje_czyUkrycNazweOPP = false;
    bool opcje_czyWstawiacKRSHelpowy = false;
    bool opcje_czyInformacjaProgramWspolfinansowanoKreator = false;
    bool opcje_czyWyswietlamySplashNaStarcie = false;
    bool opcje_edeklaracjeNipPeselDziewiatkiNieDrukuje = false;
    bool opcje_stosujObecnyRok = false;
    bool opcje_czyOkrycKolumneMiastoNaLiscieOPP = false;
    bool opcje_CZY_PROGRAM_DO_TESTOW = false;
    bool opcje_czyKestrumImportWysylkaMasowaPit37PitO = false;
    bool opcje_CZY_WYSYLAC_STATY = false;       // set to true by the reader
    // Read and kept; nothing acts on them.
    QString opcje_wersjaInfo = QStringLiteral("zwykla");
    bool opcje_velmoCzyBezInfoPoAktu = false;
    bool opcje_czyBezFacebook = false;
    bool opcje_czyUkrycPozyteczneProgramy = false;
    bool opcje_stosujWysylkaMasowaEdeklaracje = false;

    // Section "save": what the user chose in earlier runs.
    bool opcje_stosujObecnyRok_save = false;
    bool opcje_stosujNoweParametry = false;     // the box "Stosuj według zasad obowiązujących w 2025 roku"

    // From "podz.ini".
    QString opcje_emailFormularzaPodziekowan;

    // Computed by the reader.
    // The configured organisations as a condition over KRS, kept for reading
    // only: the database module binds the numbers of opcje_oppListaKRS itself,
    // so no SQL text is ever made of option values.
    QString opcje_oppListaKRSFilter;
    QStringList opcje_oppListaSamychKRSDlaListyNazw; // "krs=name" entries from oppKRSNazwy

    // Set at run time by the organisation rotation and the 1.5% windows.
    QString opcje_losowyNrKRS;
    QStringList opcje_kolejnoscListaKRSWazona;
    int opcje_aktywnyIndexKRSListaWazona = 0;
    QStringList opcje_kolejnoscSeedListaKRSWazona;
    int opcje_aktywnyIndexSeedKRSListaWazona = 0;
    QString opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce;
    QStringList opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru;
    int opcje_oppMorowyKRSLicznikUruchomienOknaWyboru = 0;
    QString opcje_oppMorowyKRSSwobodny;
    QStringList opcje_oppListaKRSWymuszonaKolejnosc; // stays empty
};

// The page `sciezka` on a host given by an option ("https://www.example.pl");
// an empty address when the option names no host.
QUrl AdresStrony(const QString& host, const QString& sciezka);

} // namespace davevo
