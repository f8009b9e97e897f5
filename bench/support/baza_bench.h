#pragma once

// The program's dictionaries and cells, and a database of its own in a
// temporary folder (also the program folder), open for the time of one
// benchmark.

#include "data/baza_danych.h"
#include "forms/vxt_typed_cells.h"
#include "platform/shell/program_folder.h"
#include "resources/dictionary_resources.h"

#include <QTemporaryDir>

namespace davevo::bench {

struct BazaDanych {
    BazaDanych()
    {
        resources::initDictionaryResources();
        RegisterVXTCells();
        ProgramFolder::set(folder.path());
        modul.fabrykaPostepu = nullptr;
        modul.DataModuleCreate();
        dmBazaDanych = &modul;
    }
    ~BazaDanych() { dmBazaDanych = nullptr; }
    QTemporaryDir folder;
    TdmBazaDanych modul{folder.filePath(QStringLiteral("Dane.db"))};
};

} // namespace davevo::bench
