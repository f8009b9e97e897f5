/*
 * Builds a message request from the caller's arguments, hands it to the installed message
 * presenter, and maps the answer back to a button number 1..4. The wrappers below fix the
 * captions, make button 1 the default and choose the cancel button for the common questions, and
 * title every message with the application's display name.
 */
#include "data/komunikat.h"

#include "platform/shell/services.h"

#include <QApplication>

namespace davevo {

QString TytulKomunikatu()
{
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QCoreApplication::applicationName() : display;
}

int PokazKomunikat(int rodzaj, const QString& tytul, const QString& tekst,
                   const QString& przycisk1, const QString& przycisk2,
                   const QString& przycisk3, const QString& przycisk4,
                   int domyslny, int anuluj, bool czcionkaStala, const QString& fraza)
{
    MessageRequest request;
    request.kind = rodzaj;
    request.title = tytul;
    request.text = tekst;
    request.captions[0] = przycisk1;
    request.captions[1] = przycisk2;
    request.captions[2] = przycisk3;
    request.captions[3] = przycisk4;
    request.defaultButton = domyslny;
    request.cancelButton = anuluj;
    request.monospace = czcionkaStala;
    request.phrase = fraza;

    const MessageAnswer answer = Services::messages().present(request);
    switch (answer.button) {
    case 1:
        // With a phrase required, OK counts only when the typed text equals it exactly; otherwise
        // the result is 4, so callers testing for 1 treat a wrong phrase as not confirmed.
        return (!fraza.isEmpty() && answer.typed != fraza) ? 4 : 1;
    case 2:
    case 3:
    case 4:
        return answer.button;
    default:
        // Closed by the title bar or Alt+F4: the highest cancel button; the
        // second button is always a cancel button.
        return std::max(2, anuluj);
    }
}

void KomunikatOK(const QString& tekst, int rodzaj)
{
    PokazKomunikat(rodzaj, TytulKomunikatu(), tekst, QStringLiteral("OK"), QString(), QString(), QString(), 1, 1);
}

void KomunikatOstrzezenie(const QString& tekst)
{
    QApplication::beep();
    KomunikatOK(tekst, 4);
}

bool PytanieTakNie(const QString& tekst, int rodzaj)
{
    // Tak is the default and Nie the cancel button, so closing the window gives max(2, 2) = 2 and
    // counts as Nie.
    return PokazKomunikat(rodzaj, TytulKomunikatu(), tekst, QStringLiteral("Tak"), QStringLiteral("Nie"),
                          QString(), QString(), 1, 2) == 1;
}

bool PytanieWyslijPrzerwij(const QString& tekst, int rodzaj)
{
    return PokazKomunikat(rodzaj, TytulKomunikatu(), tekst, QStringLiteral("Wyślij"), QStringLiteral("Przerwij"),
                          QString(), QString(), 1, 2) == 1;
}

bool PytanieDwaPrzyciski(const QString& tekst, const QString& przycisk1, const QString& przycisk2,
                         int rodzaj, bool czcionkaStala)
{
    return PokazKomunikat(rodzaj, TytulKomunikatu(), tekst, przycisk1, przycisk2, QString(), QString(), 1, 2,
                          czcionkaStala) == 1;
}

int PytanieFraza(const QString& tekst, const QString& fraza, int rodzaj)
{
    // Returns the raw result rather than a bool: 1 for the exact phrase, 4 for OK with a wrong
    // phrase, 2 for Anuluj or for closing the window.
    return PokazKomunikat(rodzaj, TytulKomunikatu(), tekst, QStringLiteral("OK"), QStringLiteral("Anuluj"),
                          QString(), QString(), 1, 2, false, fraza);
}

} // namespace davevo
