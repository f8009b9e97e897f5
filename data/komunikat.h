#pragma once

// The message and question wrappers every part of the program uses. They
// build a request for the message window (through the message seam) and turn
// the user's answer into the result the caller expects.

#include <QString>

namespace davevo {

// The core operation: shows one message window and returns the message
// result: 1..4 for the buttons (1 becomes 4 when a phrase was required and
// not typed exactly); closing without a button gives the highest-numbered
// button marked as a cancel button (btn2 always is one).
int PokazKomunikat(int rodzaj, const QString& tytul, const QString& tekst,
                   const QString& przycisk1, const QString& przycisk2 = QString(),
                   const QString& przycisk3 = QString(), const QString& przycisk4 = QString(),
                   int domyslny = 1, int anuluj = 1, bool czcionkaStala = false,
                   const QString& fraza = QString());

// The title of every message: the application title (program name and tax year).
QString TytulKomunikatu();

void KomunikatOK(const QString& tekst, int rodzaj = 1);
void KomunikatOstrzezenie(const QString& tekst);
bool PytanieTakNie(const QString& tekst, int rodzaj = 2);
bool PytanieWyslijPrzerwij(const QString& tekst, int rodzaj = 2);
bool PytanieDwaPrzyciski(const QString& tekst, const QString& przycisk1, const QString& przycisk2,
                         int rodzaj = 2, bool czcionkaStala = false);
int PytanieFraza(const QString& tekst, const QString& fraza, int rodzaj = 2);

} // namespace davevo
