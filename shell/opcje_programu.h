#pragma once

// Reading the main window's options (data/opcje_programu.h): the maker's
// settings for a distribution, read once at start from the enciphered
// "opcje.ini" beside the program (section "opcje", a few values in section
// "save") and from "podz.ini". The program never writes section "opcje"; the
// three writers below change only what the user decided during a run.

#include "data/opcje_programu.h"
#include "platform/ini/ini_file.h"
#include "platform/shell/services.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

namespace davevo {

// Reads every option from the deciphered "opcje.ini" and "podz.ini" into
// opcje, which starts from the defaults. The banner order is shuffled with
// random when "banerCzyLosowo" is set.
void CzytajOpcje(OpcjeProgramu& opcje, const CustomIniFile& plikOpcji, const CustomIniFile& plikPodz,
                 RandomSource& random);

// Whether the configured organisation list is the one the lists use (the
// database module's query over the numbers of opcje_oppListaKRS).
bool CzyListaKRSZOpcji(const OpcjeProgramu& opcje);

// 0..n in an order drawn from random, every order equally likely.
QVector<int> LosowaPermutacja(int n, RandomSource& random);

// The three writers of option values, each through the enciphered file it
// names (opened, deciphered, written, enciphered again and closed). They
// report nothing to the user; a file that cannot be written leaves it as it was.
//
// Section "save", key "stosujObecnyRok" = opcje_stosujObecnyRok_save, when
// rodzajOpcji is "stosujObecnyRok"; any other value writes nothing.
void zapiszOpcje_save(const OpcjeProgramu& opcje, const QString& ARodzajOpcji);
// Sets opcje_emailFormularzaPodziekowan and writes it to "podz.ini".
void zapiszEmailFormularzaPodziekowan(OpcjeProgramu& opcje, const QString& email);
// Writes the ticked state of the "Stosuj według zasad ..." box to section "save".
void zapiszStosujNoweParametry(OpcjeProgramu& opcje, bool zaznaczone);

// Reads both files from the program folder.
void WczytajOpcje(OpcjeProgramu& opcje);

} // namespace davevo
