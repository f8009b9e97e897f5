/*
 * Keeps a database module in place as the program's global dmBazaDanych for as long as the object
 * lives. BazaRobocza builds it in "Dane.db" in its own temporary folder, and BazaProgramu builds
 * it at SciezkaBazy(). Each constructor loads the dictionary resources, clears the progress
 * factory and creates the module before saving the old global and swapping in its own.
 */
#include "tools/davevo-tool/baza_robocza.h"

#include "calc/zestaw_obliczeniowy.h"
#include "data/baza_danych.h"
#include "resources/dictionary_resources.h"

namespace davevo::tool {

BazaRobocza::BazaRobocza()
{
    if (!folder_.isValid())
        throw ZestawError(QStringLiteral("cannot create a temporary folder for the database"));
    resources::initDictionaryResources();
    baza_ = std::make_unique<TdmBazaDanych>(folder_.filePath(QStringLiteral("Dane.db")));
    baza_->fabrykaPostepu = nullptr;
    baza_->DataModuleCreate();
    poprzedni_ = dmBazaDanych;
    dmBazaDanych = baza_.get();
}

BazaRobocza::~BazaRobocza()
{
    // The old module is put back only if the global still points at this one, so a module set
    // later by another owner is left alone.
    if (dmBazaDanych == baza_.get())
        dmBazaDanych = poprzedni_;
}

BazaProgramu::BazaProgramu()
{
    resources::initDictionaryResources();
    baza_ = std::make_unique<TdmBazaDanych>(SciezkaBazy());
    baza_->fabrykaPostepu = nullptr;
    baza_->DataModuleCreate();
    poprzedni_ = dmBazaDanych;
    dmBazaDanych = baza_.get();
}

BazaProgramu::~BazaProgramu()
{
    if (dmBazaDanych == baza_.get())
        dmBazaDanych = poprzedni_;
}

} // namespace davevo::tool
