#pragma once

// The structure of the program's database file "Dane.db": eighteen tables,
// defined in code. At every start the file is created from this definition
// or brought up to it (see baza_danych.h).

#include "platform/db/catalog.h"

#include <QString>

#include <memory>

namespace davevo {

// Full path of the database file: "Dane.db" in the program folder.
QString SciezkaBazy();

// A new definition of all eighteen tables for SciezkaBazy() (or the given
// file), in creation order. The caller owns it.
std::unique_ptr<db::TVevavuADOCatalogDef> StrukturaBazy(const QString& fileName = SciezkaBazy());

} // namespace davevo
