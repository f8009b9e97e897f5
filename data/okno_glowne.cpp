/*
 * Holds the pointer through which the windows below reach the main window, falling back to a
 * static plain object until one is installed, and builds the texts of the output gate and of
 * output that is not yet available. The gate reads the checker's error flag from the run state, so
 * a caller runs sprawdzDeklaracje before it. Each of the three not-yet-available methods reads the
 * server's link for its own output from the run state and either opens that link or shows the
 * matching message.
 */
#include "data/okno_glowne.h"

#include "data/komunikat.h"
#include "platform/shell/services.h"

#include <QUrl>

namespace davevo {

namespace {
OknoGlowne* zainstalowana = nullptr;
} // namespace

// The installed pointer is checked on every call, so installing nullptr sends later calls back to
// the plain object.
OknoGlowne& Glowna() { return zainstalowana ? *zainstalowana : GlownaDomyslna(); }

void InstalujGlowna(OknoGlowne* glowna) { zainstalowana = glowna; }

QString TekstBledowBramki(TRodzajRozliczenia ARodzaj, bool ACzyZestaw)
{
    // The opening line depends only on scope. Each case then adds its action, using the plural
    // noun for a set where the wording differs; PDF has one wording for both scopes.
    const QString poczatek = ACzyZestaw ? QStringLiteral("W zestawie deklaracji wykryto błędy. \r\n")
                                        : QStringLiteral("W deklaracji wykryto błędy. \r\n");
    switch (ARodzaj) {
    case rrWydruk:
        return poczatek + (ACzyZestaw ? QStringLiteral("Popraw je najpierw a następnie wydrukuj deklaracje.")
                                      : QStringLiteral("Popraw je najpierw a następnie wydrukuj deklarację."));
    case rrPDF:
        return poczatek + QStringLiteral("Popraw je najpierw a następnie utwórz PDF.");
    case rrEdeklaracja:
        return poczatek + (ACzyZestaw ? QStringLiteral("Popraw je najpierw a następnie utwórz e-Deklaracje.")
                                      : QStringLiteral("Popraw je najpierw a następnie utwórz e-Deklarację."));
    }
    // Reached only for a kind outside the three cases, and the message then stops after the
    // opening line.
    return poczatek;
}

namespace {

const QString KoniecBraku = QStringLiteral(
    "Program poinformuje o aktualizacji i pobierze ją automatycznie przez internet.\r\n\r\n"
    "Jeżeli chcesz zapisać swoją deklarację - z menu wybierz [Zapisz].\r\n"
    "Zapisane zestawienie możesz otworzyć w zaktualizowanej wersji programu,\r\n"
    "a następnie wydrukować lub wysłać jako eDeklaracje.");

// The server's link for output that is not yet available, or the message.
void pokazBrak(const QString& link, const QString& tekst)
{
    // An empty link means the server gave none for this output, so the message is shown instead. A
    // link is trimmed and parsed in strict mode before the URL service opens it.
    if (link.isEmpty())
        KomunikatOK(tekst);
    else
        Services::urls().openUrl(QUrl(link.trimmed(), QUrl::StrictMode));
}

} // namespace

QString TekstBrakuEdeklaracji(TDeklaracja ADeklaracja)
{
    return QStringLiteral("System do wysyłki eDeklaracji") + QStringLiteral(" dla ") + NazwaDeklaracji(ADeklaracja) +
           QStringLiteral(" zostanie uruchomiony ") +
           QStringLiteral("wraz z pojawieniem się ministerialnych eFormularzy.") + QStringLiteral("\r\n\r\n") +
           KoniecBraku;
}

QString TekstBrakuPdf()
{
    return QStringLiteral("Obsługa PDF zostanie uruchomiona \r\nwraz z pojawieniem się ministerialnych "
                          "formularzy.\r\n\r\n") +
           KoniecBraku;
}

QString TekstBrakuWydruku()
{
    return QStringLiteral("Wydruk deklaracji zostanie uruchomiony \r\nwraz z pojawieniem się ministerialnych "
                          "formularzy.\r\n\r\n") +
           KoniecBraku;
}

bool OknoGlowne::global_sprawdzCzyDeklaracjeOkej(TRodzajRozliczenia ARodzaj, bool ACzyZestaw)
{
    // When the last check left no error flag, the gate passes without showing anything.
    if (!stan().global_sprawdzaczCzyBledy)
        return true;
    KomunikatOK(TekstBledowBramki(ARodzaj, ACzyZestaw), 3);
    return false;
}

void OknoGlowne::pokazBrakEdeklaracjiKomunikat(TDeklaracja ADeklaracja)
{
    pokazBrak(stan().global_opcjeBlokady_edeklaracjeLink, TekstBrakuEdeklaracji(ADeklaracja));
}

void OknoGlowne::pokazBrakPdfKomunikat() { pokazBrak(stan().global_opcjeBlokady_pdfLink, TekstBrakuPdf()); }

void OknoGlowne::pokazBrakWydrukuKomunikat()
{
    pokazBrak(stan().global_opcjeBlokady_wydrukLink, TekstBrakuWydruku());
}

OknoGlowneProste& GlownaDomyslna()
{
    // A function-local static is built on first use, so it exists even when asked for before any
    // main window installs itself.
    static OknoGlowneProste proste;
    return proste;
}

} // namespace davevo
