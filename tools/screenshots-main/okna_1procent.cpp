// The 1.5% pictures: the 1.5% step of a PIT-37 with a featured organisation's
// description, the choice among three featured organisations and the free
// one, and the main window's 1.5% window with a stored choice.

#include "tools/screenshots-main/okna_pomocnicze.h"

#include "calc/rejestr_klas.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/shell/program_folder.h"
#include "tools/support/picture_files.h"
#include "wizard/frm_1procent_show.h"
#include "wizard/frm_kreator.h"
#include "wizard/jeden_procent.h"
#include "wizard/kreator_lista.h"
#include "wizard/krok_kreatora.h"
#include "wizard/okna_opp.h"
#include "wizard/okno_1procent.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <map>

namespace davevo::tools {

namespace {

// A 90×90 BMP filled with one colour and a short white caption, standing in for an organisation's
// logo.
void logo(const QString& plik, const QColor& kolor, const QString& napis)
{
    QImage obraz(90, 90, QImage::Format_RGB32);
    obraz.fill(kolor);
    QPainter p(&obraz);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Sans"), 20, QFont::Bold));
    p.drawText(obraz.rect(), Qt::AlignCenter, napis);
    p.end();
    obraz.save(plik, "BMP");
}

// The options lists are matched by index: number, description, image, link and extra link for each
// of the three organisations. An empty string means that organisation has no link of that kind.
void opcje1Procent(OpcjeProgramu& o)
{
    o.opcje_oppRodzajKRS = QStringLiteral("wiele");
    o.opcje_oppNrKRS = QStringLiteral("0000000525");
    o.opcje_oppCelFraza = QStringLiteral("VEVAVU");
    o.opcje_oppCzyFrazaDlaWszystkich = true;
    o.opcje_oppCzyZgoda = true;
    o.opcje_oppCzyListaKRS = true;
    o.opcje_oppListaKRS = {QStringLiteral("0000000525"), QStringLiteral("0000004711"), QStringLiteral("0000000777")};
    // All three listed numbers count as unique leading entries.
    o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych = 3;
    o.opcje_oppListaKRSOpisy = {QStringLiteral("Fundacja pomaga dzieciom z małych miejscowości w nauce i rozwijaniu "
                                               "zainteresowań: stypendia, wyjazdy i zajęcia pozalekcyjne."),
                                QStringLiteral("Schronisko dla bezdomnych zwierząt: opieka weterynaryjna, adopcje i "
                                               "wolontariat."),
                                QStringLiteral("Hospicjum domowe dla chorych i ich rodzin.")};
    o.opcje_oppListaKRSObrazki = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    o.opcje_oppListaKRSLinki = {QStringLiteral("https://example.org/fb1"), QString(), QStringLiteral("https://example.org/fb3")};
    o.opcje_oppListaKRSLinkiDodatkowe = {QString(), QString(), QStringLiteral("https://hospicjum.example.org")};
    o.opcje_oppCzyMorowyWyborKRS = true;
    o.opcje_oppCzyMoroweOpisyKRS = true;
    o.opcje_oppCzyMorowaStrzalkaKRS = true;
    o.opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna = true;
    o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = QStringLiteral("0000000525");
    o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru = {QStringLiteral("1")};
    o.opcje_czyInformacjaProgramWspolfinansowanoKreator = true;
}

} // namespace

// Replaces the global organisation lookup and the main window's options for the three pictures.
// There is no early return, so both are always put back at the end.
bool okna1Procent(const QString& folder)
{
    // Temporary program folder with the logo pictures under img/. Nothing written here outlives
    // the function.
    QTemporaryDir programFolder;
    ProgramFolder::set(programFolder.path());
    QDir(programFolder.path()).mkpath(QStringLiteral("img"));
    logo(programFolder.filePath(QStringLiteral("img/kreator1.bmp")), QColor(0x2E, 0x7D, 0x32), QStringLiteral("FD"));
    logo(programFolder.filePath(QStringLiteral("img/lista1.bmp")), QColor(0x2E, 0x7D, 0x32), QStringLiteral("FD"));
    logo(programFolder.filePath(QStringLiteral("img/lista2.bmp")), QColor(0x6D, 0x4C, 0x41), QStringLiteral("SZ"));
    logo(programFolder.filePath(QStringLiteral("img/lista3.bmp")), QColor(0x5E, 0x35, 0xB1), QStringLiteral("HD"));
    const auto dawneSzukanie = SzukajOrganizacji;
    // The replacement lookup knows four numbers and returns no value for any other. The fourth,
    // with a long name, is the free choice used in the selection window.
    SzukajOrganizacji = [](const QString& krs) -> std::optional<QString> {
        static const std::map<QString, QString> slownik = {
            {QStringLiteral("0000000525"), QStringLiteral("FUNDACJA DZIECIĘCE MARZENIA")},
            {QStringLiteral("0000004711"), QStringLiteral("SCHRONISKO CZTERY ŁAPY")},
            {QStringLiteral("0000000777"), QStringLiteral("HOSPICJUM DOMOWE NADZIEJA")},
            {QStringLiteral("0000001234"),
             QStringLiteral("STOWARZYSZENIE NA RZECZ ROZWOJU KULTURY I SPORTU W GMINIE WIELKIE POLE NAD RZEKĄ")},
        };
        const auto it = slownik.find(krs);
        return it == slownik.end() ? std::nullopt : std::optional<QString>(it->second);
    };
    OpcjeProgramu& o = Glowna().opcje();
    // A full copy of the options, used to restore them between the blocks and at the end.
    const OpcjeProgramu dawne = o;
    opcje1Procent(o);
    bool ok = true;

    {
        // The calculation classes and steps are registered before the wizard window is built.
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        TfrmKreator okno;
        // A global points to this local window while it lives, and is reset to null before the
        // block ends so nothing is left pointing at it.
        OknoKreatoraListy = &okno;
        okno.resize(1100, 720);
        okno.SetMetoda(kmKreator);
        okno.show();
        okno.Kroki().Start();
        const QString ramka = QStringLiteral("fmKreatorKrok_1ProcPodatku");
        // The 1.5% step is added at the end of the step list for the taxpayer's PIT-37, then
        // looked up by the same keys to get its frame.
        okno.Kroki().InsertSingleton(okno.Kroki().Count(), KlasaKroku::Ramka(ramka), tpNieznany, dPIT37, 0, -1);
        const int i = okno.Kroki().IndexOf(ramka, tpNieznany, dPIT37, 0);
        TwzfmKreatorKrok* krok = okno.Kroki().GetFrame(i);
        // With no frame, ok becomes false and the && stops before DodajZeznanie is called.
        ok = krok && DodajZeznanie(*krok, dPIT37, tpPodatnik) && ok;
        if (krok) {
            TVXTReport* pit37 = okno.Deklaracje().GetReport(okno.Deklaracje().IndexOf(dPIT37, tpPodatnik));
            // Revenue 100000 minus costs 3000 gives the step a non-zero tax amount to show.
            pit37->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))->SetAsFloat(100000);
            pit37->GetCell(QStringLiteral("kom_pit37_doch_koszt_praca"))->SetAsFloat(3000);
            krok->Przepisz(); // the return calculated: the step shows its amount
            ok = okno.Kroki().PokazKrok(i) && ok;
            // Init runs after the step is shown, just before the grab.
            krok->Init();
            ok = savePicture(grabWidget(okno), folder, QStringLiteral("krok_1procent.png")) && ok;
        }
        OknoKreatoraListy = nullptr;
    }
    {
        TfrmMorowyWyborKRS wybor(o);
        wybor.fWybranyKRS = QStringLiteral("0000000525");
        // The free choice is set only for the time of Przygotuj and the picture, then cleared.
        o.opcje_oppMorowyKRSSwobodny = QStringLiteral("0000001234");
        wybor.Przygotuj();
        ok = savePicture(grabWidget(wybor), folder, QStringLiteral("wybor_opp.png")) && ok;
        o.opcje_oppMorowyKRSSwobodny.clear();
    }
    {
        // Starts again from the saved options and keeps a single featured organisation with its
        // description, picture and "more" link, instead of the list.
        o = dawne;
        o.opcje_oppRodzajKRS = QStringLiteral("wiele");
        o.opcje_oppNrKRS = QStringLiteral("0000000525");
        o.opcje_oppCelFraza = QStringLiteral("VEVAVU");
        o.opcje_oppPojedynczyOpisKRS = QStringLiteral("Fundacja pomaga dzieciom z małych miejscowości w nauce i "
                                                      "rozwijaniu zainteresowań.");
        o.opcje_oppPojedynczyObrazekKRS = QStringLiteral("kreator1.bmp");
        o.opcje_oppLinkPrzyciskuWiecej = QStringLiteral("https://example.org/wiecej");
        o.opcje_czyInformacjaProgramWspolfinansowanoKreator = true;
        // The featured number is a global, cleared once the picture is saved.
        KRSWyrozniony = QStringLiteral("0000000525");
        TfrmKreator kreator;
        // The stored 1.5% choice is written into the wizard's global values, the data source the
        // 1.5% window is built with.
        TKreatorDaneNode& g = kreator.Dane().Globalne();
        g.SetWartoscAsString(QLatin1String(KluczKRS1Procent), QStringLiteral("0000000525"));
        g.SetWartoscAsString(QLatin1String(KluczCelu1Procent), QStringLiteral("VEVAVU stypendia"));
        g.SetWartoscAsBoolean(QLatin1String(KluczZgody1Procent), true);
        RunState stan;
        // Marks the 1.5% window as already set up once for this run state.
        stan.global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = true;
        Tfrm1procentShow okno(o, stan, &kreator);
        ok = savePicture(grabWidget(okno), folder, QStringLiteral("okno_1procent.png")) && ok;
        KRSWyrozniony.clear();
    }
    o = dawne;
    SzukajOrganizacji = dawneSzukanie;
    return ok;
}

} // namespace davevo::tools
