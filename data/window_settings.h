#pragma once

// Where windows keep their remembered settings (control states, options):
// the program's settings store, reached through this small interface so the
// base windows need not know the database module. Keys are compared without
// letter case; an empty stored value reads as the default.

#include <QString>

#include <memory>

namespace davevo {

class WindowSettingsStore {
public:
    virtual ~WindowSettingsStore() = default;
    virtual QString Odczytaj(const QString& klucz, const QString& domyslnie) = 0;
    virtual void Zapisz(const QString& klucz, const QString& wartosc) = 0;
    // Long values (lists of lines) have a column of their own in the
    // program's store; an empty stored long value reads as empty.
    virtual QString OdczytajLong(const QString& klucz, const QString& domyslnie) { return Odczytaj(klucz, domyslnie); }
    virtual void ZapiszLong(const QString& klucz, const QString& wartosc) { Zapisz(klucz, wartosc); }
};

// The store in use: the database module's settings store (dmBazaDanych);
// while there is no database module, settings live in memory for the run.
WindowSettingsStore& UstawieniaOkien();
// Replaces the store (null restores the program's one); returns the previous.
std::unique_ptr<WindowSettingsStore> UstawUstawieniaOkien(std::unique_ptr<WindowSettingsStore> store);

} // namespace davevo
