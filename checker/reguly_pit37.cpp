// Rules of PIT-37, the annual return of employees and contractors.

#include "checker/reguly.h"

#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"

namespace davevo {

namespace {

// The address rows compare the country as typed, upper-cased in the letters
// a to z only and not trimmed: " Polska" is a foreign country there.
QString wielkieAscii(QString s)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

bool polska(const Ocena& o, const char* kraj) { return wielkieAscii(o.s(QString::fromLatin1(kraj))) == u"POLSKA"; }

// The bank country trimmed and upper-cased.
QString krajBanku(const Ocena& o) { return o.st(QStringLiteral("kom_pit37_krajbank")).toUpper(); }

bool jakisSposob(const Ocena& o)
{
    return o.b("kom_pit37_sposob_1") || o.b("kom_pit37_sposob_2") || o.b("kom_pit37_sposob_3")
        || o.b("kom_pit37_sposob_4");
}

int zalacznikiORDZU(const Ocena& o) { return o.raport().AnnexList().CountReportByName(QStringLiteral("ORD-ZU"), 0); }

double suma(const Ocena& o, std::initializer_list<const char*> komorki)
{
    double s = 0.0;
    for (const char* k : komorki)
        s += o.f(QString::fromLatin1(k));
    return s;
}

bool jakasDodatnia(const Ocena& o, std::initializer_list<const char*> komorki)
{
    for (const char* k : komorki)
        if (o.f(QString::fromLatin1(k)) > 0)
            return true;
    return false;
}

// The address rows of a person: country, then province, county, commune,
// town and postal code for Poland, the town alone elsewhere. An empty
// country skips the rest.
std::vector<Regula> adres(const char* kraj, std::array<const char*, 5> pozycje, std::array<const char*, 5> komorki,
                          const char* pozycjaKraju, const char* pozycjaMiasta, const char* miasto)
{
    std::vector<Regula> r;
    r.push_back({pozycjaKraju, kraj, mkError, pusta(), P, 6});
    for (size_t n = 0; n < komorki.size(); ++n)
        r.push_back({pozycje[n], komorki[n], mkError, [kraj](Ocena& o) { return polska(o, kraj) && o.s(o.komorka()).isEmpty(); }, P});
    r.push_back({pozycjaMiasta, miasto, mkError, [kraj](Ocena& o) { return !polska(o, kraj) && o.s(o.komorka()).isEmpty(); }, P});
    return r;
}

// The PIT/D group of positions 159 to 161 is complete or wholly empty.
bool niepelnaGrupaPITD(const Ocena& o)
{
    const bool p = o.b("cb_pit37_pitd_podatnik");
    const bool s = o.b("cb_pit37_pitd_malzonek");
    const bool f = o.b("cb_pit37_pitd_pit28") || o.b("cb_pit37_pitd_pit36") || o.b("cb_pit37_pitd_pit37");
    const bool n = !o.st("kom_pit37_nip_naz_do_pitd").isEmpty();
    const bool pelna = (p || s) && f && (p || n);
    const bool pusta = !p && !s && !f && !n;
    return !pelna && !pusta;
}

QString tekstKosztowPracy()
{
    const QString rok = QString::number(RokPodatkowy);
    return QStringLiteral("Do obliczenia dochodu uzyskanego w ") + rok
        + QStringLiteral(" r. z tytułu stosunku służbowego, stosunku pracy, spółdzielczego stosunku pracy oraz pracy "
                         "nakładczej, roczne koszty uzyskania przychodów wynoszą nie więcej niż:")
        + QStringLiteral("\n\n") + QStringLiteral("- ") + KwotaStala(KosztyJedenStosunek)
        + QStringLiteral(" zł, w przypadku gdy podatnik uzyskiwał przychody z tytułu jednego stosunku pracy (stosunków "
                         "pokrewnych),")
        + QStringLiteral("\n") + QStringLiteral("- ") + KwotaStala(KosztyJedenStosunekDojazd)
        + QStringLiteral(" zł, w przypadku gdy miejsce stałego lub czasowego zamieszkania podatnika w roku podatkowym "
                         "było położone poza miejscowością, w której znajduje się zakład pracy, a podatnik ")
        + QStringLiteral("nie uzyskiwał dodatku za rozłąkę lub nie otrzymywał zwrotu kosztów dojazdu (z wyjątkiem, gdy "
                         "zwrócone koszty zostały zaliczone do przychodów podlegających opodatkowaniu),")
        + QStringLiteral("\n") + QStringLiteral("- ") + KwotaStala(KosztyWieleStosunkow)
        + QStringLiteral(" zł, w przypadku gdy podatnik uzyskiwał przychody równocześnie z więcej niż jednego stosunku "
                         "pracy (stosunków pokrewnych),")
        + QStringLiteral("\n") + QStringLiteral("- ") + KwotaStala(KosztyWieleStosunkowDojazd)
        + QStringLiteral(" zł, w przypadku gdy podatnik uzyskiwał przychody równocześnie z więcej niż jednego stosunku "
                         "pracy (stosunków pokrewnych), a miejsce stałego lub czasowego zamieszkania podatnika było "
                         "położone poza ")
        + QStringLiteral("miejscowością, w której znajduje się zakład pracy, a podatnik nie uzyskiwał dodatku za rozłąkę "
                         "lub nie otrzymywał zwrotu kosztów dojazdu ")
        + QStringLiteral("(z wyjątkiem, gdy zwrócone koszty zostały zaliczone do przychodów podlegających opodatkowaniu). "
                         "WYJĄTEK: Gdy te koszty są udokumentowane biletami imiennymi można wpisać całą kwotę.");
}

QString tekstKosztowUmow()
{
    return QStringLiteral("Koszty uzyskania przychodów przysługują w wysokości 20% przychodu, pomniejszonego o potrącone "
                          "przez płatnika, ze środków podatnika, w danym miesiącu składki na ubezpieczenia społeczne "
                          "wymienione w art. 26 ust. 1 pkt 2 lit.b ustawy, których podstawę wymiaru stanowi ten przychód.")
        + QStringLiteral("\n\n")
        + QStringLiteral("Jeżeli podatnik udowodni, że koszty uzyskania przychodów były wyższe niż wynikające z "
                         "zastosowania wyżej podanej normy procentowej (20%), koszty uzyskania przyjmuje się w wysokości "
                         "kosztów faktycznie poniesionych.")
        + QStringLiteral("\n\n")
        + QStringLiteral("Jeżeli podatnik tego samego rodzaju przychody uzyskiwał od więcej niż jednego podmiotu albo od "
                         "tego samego podmiotu ale z tytułu kilku stosunków prawnych, roczne koszty uzyskania przychodu "
                         "nie mogą w ")
        + QString::number(RokPodatkowy) + QStringLiteral(" r. przekroczyć ") + KwotaZSeparatorami(KosztyWieleStosunkow)
        + QStringLiteral(" zł.");
}

const char* const UzupelnijKwoty =
    "Pole przychód, koszty lub zaliczka jest puste. Upewnij się, że wprowadziłeś wszystkie niezbędne kwoty.";

// Revenue, costs or advance missing: something given, and both revenues, both
// costs or the advance zero.
bool brakKwoty(const Ocena& o, const char* przychod, const char* przychod50, const char* koszt, const char* koszt50,
               const char* zaliczka)
{
    return jakasDodatnia(o, {przychod, przychod50, koszt, koszt50, zaliczka})
        && ((suma(o, {przychod}) == 0 && suma(o, {przychod50}) == 0) || (suma(o, {koszt}) == 0 && suma(o, {koszt50}) == 0)
            || suma(o, {zaliczka}) == 0);
}

} // namespace

const TabelaRegul& RegulyPIT37()
{
    const QString LimitZwolnien = QStringLiteral("Suma kwot zwolnienia jest limitowana i nie powinna przekroczyć kwoty ")
        + KwotaNajkrotsza(LimitUlgZerowych) + QStringLiteral(" zł");
    const QString LimitPraw =
        QStringLiteral("Kwota kosztów dotyczących praw autorskich jest limitowana i nie powinna przekroczyć kwoty ")
        + KwotaNajkrotsza(LimitKosztowPraw) + QStringLiteral(" zł");
    static const TabelaRegul t = {
        // Identification, tax office and purpose.
        {{}, {
            {"%s poz. 1", "kom_pit37_NIP_PESEL_podatnik", mkError, pusta(), P},
            {"%s poz. 6", "kom_pit37_urzad", mkError, pusta(), P},
            {"%s poz. 6", "kom_pit37_urzad", mkError,
             [](Ocena& o) { return !CzyUrzadNieWyspecjalizowany(o.s("kom_pit37_urzad")); },
             [](const Ocena& o) {
                 return o.s("kom_pit37_urzad")
                     + QStringLiteral(" jest Wyspecjalizowanym Urzędem Skarbowym. Dla bieżącej deklaracji należy "
                                      "wybrać inny US w danych podatnika.");
             }},
            {"%s poz.7", "kom_pit37_cel_1", mkError,
             [](Ocena& o) { return !o.b("kom_pit37_cel_1") && !o.b("kom_pit37_cel_2"); },
             "Nie wybrano celu złożenia formularza", 4},
            {"%s poz. 7", "kom_pit37_cel_2", mkError,
             [](Ocena& o) { return o.b("kom_pit37_cel_1") && (o.b("kom_pit37_korekta_1") || o.b("kom_pit37_korekta_2")); },
             "Jeżeli wybrany jest rodzaj korekty należy wybrać korektę zeznania"},
            {"%s poz. 8.1", "kom_pit37_korekta_1", mkError,
             [](Ocena& o) { return o.b("kom_pit37_cel_2") && !o.b("kom_pit37_korekta_1") && !o.b("kom_pit37_korekta_2"); },
             "Należy wybrać rodzaj korekty"},
            {"%s poz. 8", "kom_pit37_korekta_2", mkError,
             [](Ocena& o) { return o.b("kom_pit37_korekta_2") && o.b("kom_pit37_cel_2") && zalacznikiORDZU(o) == 0; },
             "Do deklaracji należy dołączyć załącznik ORD-ZU."},
            {"%s poz. 7", "kom_pit37_cel_2", mkError,
             [](Ocena& o) { return zalacznikiORDZU(o) > 0 && !o.b("kom_pit37_cel_2"); },
             "Do deklaracji dołączony jest załącznik ORD-ZU. Jako cel złożenia należy wybrać korektę."},
        }},
        // Taxation method.
        {{}, {
            {"%s poz. 9", "kom_pit37_sposob_1", mkError, [](Ocena& o) { return !jakisSposob(o); },
             "Nie wybrano sposobu opodatkowania", 2},
            {"%s poz. 9", "kom_pit37_sposob_1", mkError,
             [](Ocena& o) {
                 return (o.b("kom_pit37_sposob_2") || o.b("kom_pit37_sposob_3")) && !o.globalna("malzonek_wybr");
             },
             "Nie zdefiniowano danych małżonka. Wróć na krok \"Wybór podatnika\" lub wybierz inny sposób opodatkowania"},
            {"%s poz. 9", "kom_pit37_sposob_1", mkError,
             [](Ocena& o) {
                 return o.globalna("malzonek_wybr") && (o.b("kom_pit37_sposob_1") || o.b("kom_pit37_sposob_4"));
             },
             "Do rozliczenia dodałeś małżonka, nie możesz wybrać rozliczenia indywidualnego ani dla osób samotnie "
             "wychowujących dzieci"},
        }},
        // The taxpayer, once a method is chosen.
        {[](Ocena& o) { return jakisSposob(o); }, razem(
            std::vector<Regula>{
                {"%s poz. 10", "kom_pit37_nazwisko_podatnik", mkError, pusta(), P},
                {"%s poz. 11", "kom_pit37_imie_podatnik", mkError, pusta(), P},
                {"%s poz. 12", "kom_pit37_data_ur_podatnik", mkError, bezDaty(), P},
            },
            adres("kom_pit37_kraj_podatnik", {"%s poz. 14", "%s poz. 15", "%s poz. 16", "%s poz. 20", "%s poz. 21"},
                  {"kom_pit37_wojew_podatnik", "kom_pit37_powiat_podatnik", "kom_pit37_gmina_podatnik",
                   "kom_pit37_miasto_podatnik", "kom_pit37_kod_poczt_podatnik"},
                  "%s poz. 13", "%s poz. 22", "kom_pit37_miasto_podatnik"))},
        // The spouse, once a method is chosen and the spouse was chosen.
        {[](Ocena& o) { return jakisSposob(o) && o.globalna("malzonek_wybr"); }, razem(
            std::vector<Regula>{
                {"%s poz. 2", "kom_pit37_NIP_PESEL_malzonek", mkError, pusta(), P},
                {"%s poz. 22", "kom_pit37_nazwisko_malzonek", mkError, pusta(), P},
                {"%s poz. 23", "kom_pit37_imie_malzonek", mkError, pusta(), P},
                {"%s poz. 24", "kom_pit37_data_ur_malzonek", mkError, bezDaty(), P},
            },
            adres("kom_pit37_kraj_malzonek", {"%s poz. 26", "%s poz. 27", "%s poz. 28", "%s poz. 32", "%s poz. 33"},
                  {"kom_pit37_wojew_malzonek", "kom_pit37_powiat_malzonek", "kom_pit37_gmina_malzonek",
                   "kom_pit37_miasto_malzonek", "kom_pit37_kod_poczt_malzonek"},
                  "%s poz. 25", "%s poz. 32", "kom_pit37_miasto_malzonek"))},
        // Reliefs, limits and deductions.
        {{}, {
            {"%s poz. 34", "kom_pit37_ulga_mlodzi", mkError,
             [](Ocena& o) { return o.f("kom_pit37_zwolnione_praktyki") > 0 && !o.b("kom_pit37_ulga_mlodzi"); },
             "W przypadku wypełnienia poz. 46, należy wskazać Ulgę dla młodych."},
            {"%s poz. 35", "kom_pit37_ulga_mlodzi_malz", mkError,
             [](Ocena& o) { return o.f("kom_pit37_zwolnione_praktyki_malz") > 0 && !o.b("kom_pit37_ulga_mlodzi_malz"); },
             "W przypadku wypełnienia poz. 47, należy wskazać Ulgę dla młodych."},
            {"%s poz. 42, 44, 46, 48", "kom_pit37_zwolnione_praca", mkError,
             [](Ocena& o) {
                 return suma(o, {"kom_pit37_zwolnione_praca", "kom_pit37_zwolnione_zlecenie", "kom_pit37_zwolnione_praktyki",
                                 "kom_pit37_zwolnione_macierzynski"})
                     > LimitUlgZerowych;
             },
             LimitZwolnien},
            {"%s poz. 43, 45, 47, 49", "kom_pit37_zwolnione_praca_malz", mkError,
             [](Ocena& o) {
                 return suma(o, {"kom_pit37_zwolnione_praca_malz", "kom_pit37_zwolnione_zlecenie_malz",
                                 "kom_pit37_zwolnione_praktyki_malz", "kom_pit37_zwolnione_macierzynski_malz"})
                     > LimitUlgZerowych;
             },
             LimitZwolnien},
            {{}, "kom_pit37_ulga_4plus", mkError, {}, {}, 0, [](Ocena& o) { SprawdzUlgeDlaRodzin4Plus(o); }},
            {"%s poz. 58 i 75", "kom_pit37_doch_koszt_praca_art22_ust9", mkError,
             [](Ocena& o) {
                 return suma(o, {"kom_pit37_doch_koszt_praca_art22_ust9", "kom_pit37_doch_koszt_prawa_art22_ust9"})
                     > LimitKosztowPraw;
             },
             LimitPraw},
            {"%s poz. 95 i 112", "kom_pit37_doch_koszt_praca_art22_ust9_malz", mkError,
             [](Ocena& o) {
                 return suma(o, {"kom_pit37_doch_koszt_praca_art22_ust9_malz", "kom_pit37_doch_koszt_prawa_art22_ust9_malz"})
                     > LimitKosztowPraw;
             },
             LimitPraw},
            {"%s poz. 135", "kom_pit37_doliczenie_do_podatku_tytul", mkError,
             [](Ocena& o) {
                 return o.f("kom_pit37_doliczenie_do_podatku") > 0 && o.s("kom_pit37_doliczenie_do_podatku_tytul").isEmpty();
             },
             "Należy wymienić tytuł doliczenia"},
            {[](const Ocena& o) {
                 return o.b("cb_pit37_pitd_malzonek") ? QStringLiteral("%s poz. 159, 160, 161") : QStringLiteral("%s poz. 159, 160");
             },
             "cb_pit37_pitd_podatnik", mkError, [](Ocena& o) { return niepelnaGrupaPITD(o); }, W},
            {"%s poz. 159, 160, 161", "cb_pit37_pitd_podatnik", mkError,
             [](Ocena& o) {
                 return o.i("kom_pit37_zal_pitd") >= 1 && (o.b("cb_pit37_pitd_podatnik") || o.b("cb_pit37_pitd_malzonek"));
             },
             "Przy dodaniu załącznika PIT-D nie wypełniamy danych w poz. 159, 160, 161"},
        }},
        // Bank account for the refund; with no box of 158_1 and 158_2 ticked the account is not validated.
        {{}, {
            {"%s poz. 158_2", "kom_pit37_rezygnacja_malzonek", mkError,
             [](Ocena& o) { return !o.b("kom_pit37_sposob_2") && o.b("kom_pit37_rezygnacja_malzonek"); },
             "Aby wskazać małżonka należy zaznaczyc w poz. 9 rozliczenie z małżonkiem"},
            {"%s poz. 162_2", "kom_pit37_rezygnacja_podatnik", mkError,
             [](Ocena& o) {
                 return !o.st("kom_pit37_iban").isEmpty() && !o.b("kom_pit37_rezygnacja_podatnik")
                     && !o.b("kom_pit37_rezygnacja_malzonek");
             },
             "Należy wskazać \"podatnik\" lub/i \"małżonek\""},
            {"%s poz. 163", "kom_pit37_krajbank", mkError, [](Ocena& o) { return krajBanku(o) == u"POLSKA"; },
             "Pole dotyczy tylko rachunku zagranicznego.", 1},
            {"%s poz. 163", "kom_pit37_krajbank", mkError,
             [](Ocena& o) { return !krajBanku(o).isEmpty() && SkrotKraju(o.st("kom_pit37_krajbank")).isEmpty(); },
             "Podany wpis jest nieprawidłowy. Proszę wybrać kraj z listy."},
            {"%s poz. 165 IBAN", "kom_pit37_iban", mkError,
             [](Ocena& o) {
                 return (o.b("kom_pit37_rezygnacja_podatnik") || o.b("kom_pit37_rezygnacja_malzonek"))
                     && o.st("kom_pit37_iban").isEmpty();
             },
             "Po wypełnieniu poz. 158_1 lub 158_2 należy podać numer IBAN"},
            {"%s poz. 165 IBAN", "kom_pit37_iban", mkError,
             [](Ocena& o) {
                 return (o.b("kom_pit37_rezygnacja_podatnik") || o.b("kom_pit37_rezygnacja_malzonek"))
                     && !o.st("kom_pit37_iban").isEmpty() && SprawdzIBAN(o.st("kom_pit37_iban")) < 0;
             },
             "Numer IBAN wymaga odpowiedniego formatu. Np. dla polskiego konta: PL (26 cyfrowy numer konta)"},
            {"%s poz. 165 SWIFT", "kom_pit37_swift", mkError,
             [](Ocena& o) {
                 return !krajBanku(o).isEmpty() && krajBanku(o) != u"POLSKA" && o.st("kom_pit37_swift").isEmpty();
             },
             "Dla kraju innego niż POLSKA trzeba podać numer SWIFT"},
        }},
    };
    return t;
}

const TabelaRegul& ZamykajaceInformacjePIT37()
{
    static const TabelaRegul t = {
        {{}, {
            {"%s", {}, mkInfo, [](Ocena& o) { return o.przebieg().dochod > ProgMilion; },
             "Twój dochód przekroczył 1 000 000 zł. Pamiętaj o opodatkowaniu nadwyżki ponad tą kwotę Daniną "
             "solidarnościową w wysokości 4% podatku. Po wysyłce PITa złóż formularz DSF-1, dostępny w Aktywnych "
             "Deklaracjach."},
            {"%s poz. 53", "kom_pit37_doch_koszt_praca", mkInfo,
             [](Ocena& o) {
                 return jakasDodatnia(o, {"kom_pit37_doch_koszt_praca", "kom_pit37_doch_przych_praca",
                                          "kom_pit37_praca_dochod_podatnik", "kom_pit37_praca_strata_podatnik",
                                          "kom_pit37_doch_zaliczka_praca"});
             },
             [](const Ocena&) { return tekstKosztowPracy(); }},
            {"%s poz. 90", "kom_pit37_doch_koszt_praca_malz", mkInfo,
             [](Ocena& o) {
                 return jakasDodatnia(o, {"kom_pit37_doch_koszt_praca_malz", "kom_pit37_doch_przych_praca_malz",
                                          "kom_pit37_praca_dochod_malzonek", "kom_pit37_praca_strata_malzonek",
                                          "kom_pit37_doch_zaliczka_praca_malz"});
             },
             [](const Ocena&) { return tekstKosztowPracy(); }},
            {"%s poz. 63", "kom_pit37_doch_koszt_dzielo", mkInfo,
             [](Ocena& o) {
                 return jakasDodatnia(o, {"kom_pit37_doch_koszt_dzielo", "kom_pit37_doch_przych_dzielo",
                                          "kom_pit37_doch_1_dzielo_dochod", "kom_pit37_doch_1_dzielo_strata",
                                          "kom_pit37_doch_zaliczka_dzielo"});
             },
             [](const Ocena&) { return tekstKosztowUmow(); }},
            {"%s poz. 100", "kom_pit37_doch_koszt_dzielo_malz", mkInfo,
             [](Ocena& o) {
                 return jakasDodatnia(o, {"kom_pit37_doch_koszt_dzielo_malz", "kom_pit37_doch_przych_dzielo_malz",
                                          "kom_pit37_dzialalnosc_dochod_malzonek", "kom_pit37_dzialalnosc_strata_malzonek",
                                          "kom_pit37_doch_zaliczka_dzielo_malz"});
             },
             [](const Ocena&) { return tekstKosztowUmow(); }},
            {"%s poz. 52, 53, 57, 58 i 56", "kom_pit37_doch_przych_praca", mkInfo,
             [](Ocena& o) {
                 return o.f("kom_pit37_zwolnione_praca") == 0
                     && brakKwoty(o, "kom_pit37_doch_przych_praca", "kom_pit37_doch_przych_praca_art22_ust9",
                                  "kom_pit37_doch_koszt_praca", "kom_pit37_doch_koszt_praca_art22_ust9",
                                  "kom_pit37_doch_zaliczka_praca");
             },
             UzupelnijKwoty},
            {"%s poz. 62, 63, 66", "kom_pit37_doch_przych_dzielo", mkInfo,
             [](Ocena& o) {
                 const double przychod = o.f("kom_pit37_doch_przych_dzielo");
                 const double koszt = o.f("kom_pit37_doch_koszt_dzielo");
                 const double zaliczka = o.f("kom_pit37_doch_zaliczka_dzielo");
                 return o.f("kom_pit37_zwolnione_zlecenie") == 0 && (przychod > 0 || koszt > 0 || zaliczka > 0)
                     && (przychod == 0 || koszt == 0 || zaliczka == 0);
             },
             UzupelnijKwoty},
            {"%s poz. 69, 70, 74, 75 i 73", "kom_pit37_doch_przych_prawa", mkInfo,
             [](Ocena& o) {
                 return brakKwoty(o, "kom_pit37_doch_przych_prawa", "kom_pit37_doch_przych_prawa_art22_ust9",
                                  "kom_pit37_doch_koszt_prawa", "kom_pit37_doch_koszt_prawa_art22_ust9",
                                  "kom_pit37_doch_zaliczka_prawa");
             },
             UzupelnijKwoty},
            {"%s poz. 144, 145", "kom_pit37_skladki_na_ub_sp_i_zdr", mkInfo,
             [](Ocena& o) {
                 return jakasDodatnia(o, {"kom_pit37_skladki_na_ub_sp_i_zdr", "kom_pit37_skladki_na_ub_sp_i_zdr_malz"});
             },
             "Do sumy składek społecznych i zdrowotnych pobranych z deklaracji z PIT-37 dodaj sumę innych składek, "
             "dodatkowo zapłaconych i podlegających odliczeniu, pomniejszoną o składki odliczone w PIT 36L, PIT 28 lub "
             "wykazanych jako odliczone w PIT-16A lub PIT-19A"},
        }},
    };
    return t;
}

} // namespace davevo
