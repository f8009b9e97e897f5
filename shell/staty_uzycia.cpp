/*
 * Builds what the usage-statistics report sends and where it sends it. Each click-path key maps to
 * a two-digit code, and codes are joined into a path with underscores. A filing action gets its
 * event name and path key, and amounts are written with a decimal comma. The collected form fields
 * are posted to the statistics host. The name of the first-run marker file in the program folder
 * is also built here.
 */
#include "shell/staty_uzycia.h"

#include "data/parametry_podatkowe.h"
#include "platform/shell/program_folder.h"
#include "shell/opcje_programu.h"

#include <QHash>

namespace davevo {

namespace {

// The click-path keys by code; code 34 is not used.
const QHash<QString, QString>& kodySciezki()
{
    // Built once, on the first call. Codes follow array position from 1, so the null slot still
    // uses up 34 and the key after it gets "35".
    static const QHash<QString, QString> kody = [] {
        const char* klucze[] = {
            "akcja_wybrano_kreator",          "akcja_wybrano_aktywne",
            "akcja_dodano_podatnika",         "kreator_krok_zrodla_przychodow",
            "kreator_krok_przepisz_pit11",    "kreator_krok_kontrola_kosztow",
            "kreator_krok_zrodla_ulg_odliczen", "kreator_klik_krs",
            "kreator_klik_cel",               "kreator_krok_1procent",
            "aktywne_krok_wybor_deklaracji",  "akcja_pokaz_deklaracje",
            "deklaracja_klik_krs",            "deklaracja_klik_cel",
            "akcja_wydrukuj",                 "akcja_edeklaracje",
            "akcja_sprawdz",                  "akcja_zapisz",
            "edeklaracje_proba_utworzenia",   "edeklaracje_utworzono",
            "edeklaracje_wysylka_start",      "edeklaracje_wysylka_podglad",
            "edeklaracje_wysylka_podpis",     "edeklaracje_wysylka_po_podpisie",
            "wypelnienie_wysylka",            "wypelnienie_wydruk",
            "wypelnienie_pdf",                "wypelnienie_upo",
            "akcja_wczytaj",                  "akcja_wybrano_pracodawce",
            "akcja_dodano_pracodawce",        "akcja_wybrano_pfr_PIT-37",
            "akcja_wybrano_pfr_PIT-38",       nullptr,
            "akcja_wybrano_aktywne_pitop",    "akcja_klik_eksport_do_online",
            "akcja_importowano_podatnikow",   "akcja_pfr_logowanie_epuap",
            "akcja_pfr_logowanie_kwoty",      "akcja_pfr_sa_dane_do_pobrania",
            "akcja_pfr_dane_pobrane",         "akcja_pfr_dane_pobrane_dziecko",
            "akcja_pfr_udane_logowanie",      "akcja_pfr_anulowano_epuap",
            "akcja_pfr_brak_danych_do_pobrania", "akcja_pfr_brak_polaczenia",
            "akcja_pfr_inny_blad",            "akcja_wydruk_przelew",
            "akcja_pobrano_kwote_aut",
        };
        QHash<QString, QString> k;
        int kod = 1;
        for (const char* klucz : klucze) {
            if (klucz)
                k.insert(QString::fromLatin1(klucz), QStringLiteral("%1").arg(kod, 2, 10, QLatin1Char('0')));
            ++kod;
        }
        return k;
    }();
    return kody;
}

struct Zdarzenie {
    const char* nazwa;
    const char* klucz;
};

constexpr Zdarzenie Zdarzenia[] = {
    {"pc_send", "wypelnienie_wysylka"},
    {"pc_upo", "wypelnienie_upo"},
    {"pc_print", "wypelnienie_wydruk"},
    {"pc_pdf", "wypelnienie_pdf"},
};

} // namespace

// An unknown key gives an empty code, because QHash::value returns a default-constructed QString.
QString KodSciezkiKlik(const QString& klucz) { return kodySciezki().value(klucz); }

void DopiszDoSciezki(QString& sciezka, const QString& klucz)
{
    // The separator goes only between codes. An empty path plus "akcja_wybrano_kreator" gives
    // "01", and a further "akcja_zapisz" makes it "01_18".
    if (!sciezka.isEmpty())
        sciezka += QLatin1Char('_');
    sciezka += KodSciezkiKlik(klucz);
}

QString NazwaZdarzeniaStaty(TSkadTykniecieZlozenie skad)
{
    // Clamping keeps the index inside the four entries: a value below 0 reads "pc_send", and one
    // above 3 reads "pc_pdf".
    return QString::fromLatin1(Zdarzenia[std::clamp(static_cast<int>(skad), 0, 3)].nazwa);
}

QString KluczSciezkiZdarzenia(TSkadTykniecieZlozenie skad)
{
    return QString::fromLatin1(Zdarzenia[std::clamp(static_cast<int>(skad), 0, 3)].klucz);
}

QString KwotaStaty(double kwota)
{
    // Fifteen significant digits in 'g' form, so 1234.5 becomes "1234,5". Very large or small
    // values come out in exponent form.
    return QString::number(kwota, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool WyslijStaty(HttpClient& http, const QString& host, const QString& sciezka, const FormFields& pola)
{
    const QUrl adres = AdresStrony(host, sciezka);
    // Only http or https addresses are posted; anything else answers false without sending.
    if (adres.isEmpty() || !(adres.scheme() == QLatin1String("https") || adres.scheme() == QLatin1String("http")))
        return false;
    try {
        HttpRequest zapytanie;
        zapytanie.method = HttpRequest::Method::Post;
        zapytanie.url = adres;
        zapytanie.contentType = "application/x-www-form-urlencoded";
        zapytanie.body = formBody(pola, TextEncoding::Windows1250);
        // The program waits for the reply; a server that is slow to answer
        // must not hold it long.
        zapytanie.timeoutMs = 10000;
        // Caps the reply read at 64 KiB.
        zapytanie.maxReplyBytes = 64 * 1024;
        http.send(zapytanie);
    } catch (...) {
        // Usage counts never disturb the user.
    }
    // True once the address is accepted, whether or not the send succeeded.
    return true;
}

QString PlikPierwszegoUruchomienia(bool mocniejsze)
{
    // Gives "davevo_" plus the tax year and ".cfg", with "_strong" before the extension when
    // mocniejsze is set.
    return ProgramFolder::file(QStringLiteral("davevo_%1%2.cfg")
                                   .arg(RokPodatkowy)
                                   .arg(mocniejsze ? QStringLiteral("_strong") : QString()));
}

} // namespace davevo
