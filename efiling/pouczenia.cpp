/*
 * Holds the legal instruction text for each declaration kind that needs one, and decides whether a
 * send must stop for the acceptance dialog. A constant table maps kinds to texts, and a flag on
 * each entry adds a common closing sentence. Lookups go through a linear search, so a kind absent
 * from the table needs no instruction anywhere in this file. Acceptance is kept in an enciphered
 * ini file in the program folder, which is deciphered on each check and enciphered again after a
 * write. AkceptujPouczenie asks CzyPouczenieZapamietane first, so a remembered or unlisted kind
 * never opens the dialog.
 */
#include "efiling/pouczenia.h"

#include "data/zaszyfrowane_ini.h"
#include "efiling/frm_akceptuje_pouczenie.h"
#include "platform/shell/program_folder.h"

namespace davevo {

namespace {

// The instruction of each kind sent with one, and whether the annual
// returns' closing sentence follows it.
struct Pouczenie {
    // znajdz returns the first entry with an equal kind, so a kind listed twice would only ever
    // get its first text.
    TDeklaracja rodzaj;
    // Points at one of the static arrays below, so the pointer stays valid for the whole run;
    // several kinds may share one text.
    const char16_t* tekst;
    // When true, TekstPouczenia appends ZdanieKoncowe after the text; the table sets it for the
    // PIT36, PIT37, PIT38, PIT39 and PIT28 families and for dDSF1.
    bool zdanieKoncowe;
};

// The texts are shown as they stand; the CRLF pairs inside some of them are kept, so line breaks
// in the dialog come from the strings themselves.
constexpr char16_t T_PIT36[] = u"W przypadku niewpłacenia w obowiązujących terminach należnościz poz. 433 albo 434 i 437–484 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, w tym również na odsetki od należności wykazanych w poz. 310-339, 341-346, 348-353, 355-360, 362-391, 393-398, 400-405, 407-412 i 485-508, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji.";
constexpr char16_t T_PIT36L[] = u"W przypadku niewpłacenia w obowiązujących terminach należności z poz. 145 i 147-170 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, w tym również na odsetki od należności wykazanych w poz. 85-114, 116-121, 123-128 i 130-135, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji.";
constexpr char16_t T_PIT37[] = u"Jeśli nie wpłacisz podatku do zapłaty w obowiązującym terminie lub wpłacisz go w niepełnej wysokości, to na podstawie tego zeznania możemy wystawić tytuł wykonawczy. Będziemy działać zgodnie z ustawą z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (art. 3a § 1 pkt 1).";
constexpr char16_t T_PIT38[] = u"W przypadku niewpłacenia w obowiązujących terminach podatku z poz. 51, 53-64 lub wpłacenia go w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji.";
constexpr char16_t T_PIT39[] = u"W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 34, 35-46 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2022 r. poz. 479, z późn. zm.).";
constexpr char16_t T_PIT28[] = u"W przypadku niewpłacenia w obowiązujących terminach należności wynikających z poz. 237 i 239-250 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji.";
constexpr char16_t T_PIT36S[] = u"W przypadku niewpłacenia w obowiązujących terminach należnościz poz. 117 i 119-130 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, w tym również na odsetki od należności wykazanych w poz. 61-90, 92-97, 99-104 i 106-111, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji.";
constexpr char16_t T_PIT36LS[] = u"W przypadku niewpłacenia w obowiązujących terminach należności z poz. 115 i 117-128 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, w tym również na odsetki od należności wykazanych w poz. 59-88, 90-95, 97-102 i 104-109, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji.";
constexpr char16_t T_PIT28S[] = u"W przypadku niewpłacenia w obowiązujących terminach należności wynikających z poz. 174 i 176 - 187 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2022 r. poz. 479, z późn. zm.).";
constexpr char16_t T_NIP7[] = u"Formularz przeznaczony dla osób niebędących przedsiębiorcami lub niepodlegających rejestracji w CEIDG: - prowadzących samodzielnie działalność gospodarczą lub - podlegających zarejestrowaniu jako podatnicy podatku od towarów i usług lub będących zarejestrowanymi podatnikami podatku od towarów i usług, lub - będących płatnikami podatków, lub - będących płatnikami składek na ubezpieczenia społeczne oraz ubezpieczenie zdrowotne, lub - niemających nadanego numeru PESEL, lub - wykonujących działalność, o której mowa w art. 5 ust. 1 ustawy z dnia 6 marca 2018 r. - Prawo przedsiębiorców (Dz. U. z 2025 r. poz. 1480), będących zarejestrowanymi podatnikami podatku od towarów i usług lub prowadzących ewidencję sprzedaży przy zastosowaniu kas rejestrujących. \r\nPodstawa Prawna - Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników i płatników (Dz. U. z 2025 r. poz. 237, z późn. zm.), zwana dalej „ustawą”. \r\n\r\nTermin Składania - Zgodnie z art. 6, 7 i 9 ustawy. Miejsce Składania - Zgłoszenie składa się do naczelnika urzędu skarbowego właściwego w rozumieniu art. 4 ustawy. \r\n\r\nPOUCZENIE - Za podanie danych niezgodnych ze stanem rzeczywistym lub niepełnych grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";
constexpr char16_t T_ZAP3[] = u"Formularz przeznaczony dla osoby fizycznej:\r\na) spełniającej łącznie poniższe kryteria: - ma nadany numer PESEL, - nie prowadzi działalności gospodarczej, - nie jest zarejestrowanym podatnikiem podatku od towarów i usług, - nie jest płatnikiem podatków, - nie jest płatnikiem składek na ubezpieczenia społeczne oraz ubezpieczenie zdrowotne albo\r\nb) wykonującej działalność, o której mowa w art. 5 ust. 1 ustawy z dnia 6 marca 2018 r. – Prawo przedsiębiorców i niebędącej zarejestrowanym podatnikiem podatku od towarów i usług lub nieprowadzącej ewidencji sprzedaży przy zastosowaniu kas rejestrujących.\r\nFormularz służy do zgłoszenia: aktualnego adresu miejsca zamieszkania (część B.2.), danych kontaktowych (część B.3.) oraz informacji dotyczących rachunku osobistego (część B.4.).\r\nPodstawa prawna: Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników i płatników (Dz. U. z 2025 r. poz. 237, z późn. zm.), zgodnie z art. 9 ust. 1d.";
// Shared in the table by dPIT11, dPIT16A and dPIT19A.
constexpr char16_t T_Platnik[] = u"Za uchybienie obowiązkom płatnika, a także za złożenie informacji nieprawdziwej, grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";
constexpr char16_t T_PIT4R[] = u"Kwoty podatku i wynagrodzenia przysługującego płatnikom z tytułu terminowego wpłacenia podatku dochodowego zaokrągla się zgodnie z art. 63 Ordynacji podatkowej. W przypadku niewpłacenia w obowiązujących terminach zaliczek na podatek do wpłaty lub wpłacenia ich w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2022 r. poz. 479, z późn. zm.).";
constexpr char16_t T_PIT8AR[] = u"W przypadku niewpłacenia w obowiązujących terminach podatku z poz. 479-490 oraz odsetek z poz. 491-502 lub wpłacenia ich w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji.";
constexpr char16_t T_PITOP[] = u"Jeśli w poz. 9 podałeś numer KRS, to na podstawie tak złożonego wniosku urząd skarbowy przekaże 1,5% podatku należnego na rzecz wybranej przez Ciebie OPP również w kolejnych latach. Urząd skarbowy odstąpi od tej czynności, jeśli wycofasz zgodę na przekazanie 1,5% podatku należnego na rzecz OPP lub w kolejnym roku Twój podatek należny nie będzie wynikał z PIT-40A, lub wskazana we wniosku OPP nie będzie uprawniona do otrzymania środków z 1,5% podatku należnego.";
// Shared in the table by dIFT1 and dIFT1R.
constexpr char16_t T_IFT[] = u"Za uchybienie obowiązkom płatnika/podmiotu grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym. \r\n\r\n[The infringement of tax remitter/entity duties shall be subject to the sanctions provided for in the Fiscal Penal Code].";
constexpr char16_t T_DSF1[] = u"W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. „Należna danina solidarnościowa - DO ZAPŁATY” lub wpłacenia jej w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z art. 3a § 1 pkt 9 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2022 r. poz. 479, z późn. zm.).";
constexpr char16_t T_PITDZ[] = u"Za naruszenie obowiązków podatkowych grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";

// Twenty-one entries; their order matters only through the first-match rule of znajdz.
constexpr Pouczenie Pouczenia[] = {
    {dPIT36, T_PIT36, true},
    {dPIT36L, T_PIT36L, true},
    {dPIT37, T_PIT37, true},
    {dPIT38, T_PIT38, true},
    {dPIT39, T_PIT39, true},
    {dPIT28, T_PIT28, true},
    {dPIT36S, T_PIT36S, true},
    {dPIT36LS, T_PIT36LS, true},
    {dPIT28S, T_PIT28S, true},
    {dNIP7, T_NIP7, false},
    {dZAP3, T_ZAP3, false},
    {dPIT11, T_Platnik, false},
    {dPIT4R, T_PIT4R, false},
    {dPIT8AR, T_PIT8AR, false},
    {dPITOP, T_PITOP, false},
    {dIFT1, T_IFT, false},
    {dIFT1R, T_IFT, false},
    {dPIT16A, T_Platnik, false},
    {dPIT19A, T_Platnik, false},
    {dDSF1, T_DSF1, true},
    {dPITDZ, T_PITDZ, false},
};

// Starts with CRLF, a blank and CRLF, so when appended to an instruction it opens its own
// paragraph after an empty line.
constexpr char16_t ZdanieKoncowe[] = u"\r\n \r\nZa podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";

// Linear scan of the constant table; the result points into static storage, and nullptr means the
// kind has no instruction.
const Pouczenie* znajdz(TDeklaracja rodzaj)
{
    for (const Pouczenie& p : Pouczenia)
        if (p.rodzaj == rodzaj)
            return &p;
    return nullptr;
}

} // namespace

QString TekstPouczenia(TDeklaracja rodzaj)
{
    const Pouczenie* p = znajdz(rodzaj);
    // Unlisted kind: an empty string, the same case CzyWymagaPouczenia reports as false.
    if (p == nullptr)
        return {};
    // fromUtf16 reads up to the terminating zero of the char16_t array.
    QString tekst = QString::fromUtf16(p->tekst);
    // For dPIT37, for example, the result is T_PIT37 followed by the closing sentence; for dNIP7
    // it is T_NIP7 alone.
    if (p->zdanieKoncowe)
        tekst += QString::fromUtf16(ZdanieKoncowe);
    return tekst;
}

// Same lookup as TekstPouczenia, so a kind needs acceptance exactly when it has a table entry.
bool CzyWymagaPouczenia(TDeklaracja rodzaj) { return znajdz(rodzaj) != nullptr; }

bool CzyPouczenieZapamietane(const QString& peselNip, TDeklaracja rodzaj)
{
    // Kinds without an instruction count as accepted, and the ini file is not opened for them.
    if (!CzyWymagaPouczenia(rodzaj))
        return true;
    // The file is opened afresh on each call, so a value written by AkceptujPouczenie is seen on
    // the next check.
    TZaszyfrowaneIni ini(ProgramFolder::file(QStringLiteral("poucz.ini")));
    // The file is kept enciphered, so it is deciphered before any read.
    ini.Odszyfruj();
    // The key is the taxpayer identifier, an underscore and NazwaDeklaracji(rodzaj), so acceptance
    // is tracked per taxpayer and per form; a missing key reads as false.
    return ini.readBool(QStringLiteral("Pouczenia"), peselNip + QLatin1Char('_') + NazwaDeklaracji(rodzaj), false);
}

bool AkceptujPouczenie(const QString& peselNip, TDeklaracja rodzaj)
{
    // Unlisted or remembered kinds return true at once, without any dialog.
    if (CzyPouczenieZapamietane(peselNip, rodzaj))
        return true;
    // Opened and deciphered again because CzyPouczenieZapamietane used its own local copy; this
    // copy is the one written below.
    TZaszyfrowaneIni ini(ProgramFolder::file(QStringLiteral("poucz.ini")));
    ini.Odszyfruj();
    // Built the same way as the key read in CzyPouczenieZapamietane.
    const QString klucz = peselNip + QLatin1Char('_') + NazwaDeklaracji(rodzaj);
    TfrmAkceptujePouczenDeklaracji okno;
    // Tells the dialog which form's instruction to show before it is made modal.
    okno.UstawRodzajDeklaracjiRocznej(rodzaj);
    // Any result other than mrOk stops the send and stores nothing.
    if (okno.ShowModal() != mrOk)
        return false;
    // With the remember box left clear the send goes on but nothing is stored, so the dialog
    // appears again on the next send for this taxpayer and form.
    if (okno.cbZapamietaj->isChecked()) {
        ini.writeBool(QStringLiteral("pouczenia"), klucz, true);
        // Enciphered right after the write, so the file is left in its enciphered form.
        ini.Szyfruj();
    }
    return true;
}

} // namespace davevo
