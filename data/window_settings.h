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
};

// The store in use. Until the program attaches its settings store, settings
// live in memory for the run.
WindowSettingsStore& UstawieniaOkien();
// Attaches a store (null restores the in-memory one); returns the previous.
std::unique_ptr<WindowSettingsStore> UstawUstawieniaOkien(std::unique_ptr<WindowSettingsStore> store);

} // namespace davevo
