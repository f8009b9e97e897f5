#pragma once

// Persons of an earlier installation brought into the register (PODATNIK and
// ADRES): from the database file "Dane.db" of an earlier version of this
// program (persons, addresses and their children), or from the person file
// "users.xml" of the maker's older product line. Ends with one summary
// message; the words follow the register's mode (taxpayers or employees).

#include <QString>
#include <QStringList>

#include <functional>

namespace davevo {

class TdmBazaDanych;

// Runs the writes of one person (address, person, children) or one employer
// (address, employer) as one
// transaction; on a failure nothing of them stays, the register's tables are
// read again and the error goes on to the caller.
void ZapiszOsobeWTransakcji(TdmBazaDanych& baza, const std::function<void()>& zapis);

// The import. A database source is opened read-only on the data module's
// import connection; every person (address, person, children) is written in
// one transaction, so a source that fails in the middle of a person leaves
// the persons before it and nothing of that one. Look-ups search the whole
// register, whatever name filter the persons list has on.
void ImportujOsoby(const QString& APlik, bool ACzyPlikUsers, bool ACzyPracownik);

// The employers of another year's "Dane.db" (opened read-only) that the
// register has no employer of that NIP for, each with a copy of its address
// (an empty address row when it has none), each in one transaction; earlier
// ones stay when a later one fails. Ends with one summary message.
void ImportujPracodawcow(const QString& APlik);

// The folders where the data of earlier years may lie, in the order they
// are tried: the program folder with the tax year replaced by the year
// before (any letter case) when its path names the tax year, then
// "PIT Vevavu <year>" beside the program folder for the years before the tax
// year down to 2011.
QStringList FolderyDanychZUbieglychLat();

// The first "Dane.db" in those folders; empty when there is none.
QString PlikDanychZUbieglegoRoku();

} // namespace davevo
