/*
 * Supplies the one settings store that windows read and write, made on first use. The default
 * store forwards each read and write to the database module whenever dmBazaDanych exists and
 * otherwise keeps values in a hash for the run, under lower-cased keys. UstawUstawieniaOkien swaps
 * in another store and hands back the old one.
 */
#include "data/window_settings.h"

#include "data/baza_danych.h"

#include <QHash>

namespace davevo {

namespace {

// The program's settings store once the database module exists; before it
// (and in programs without one) settings live in memory for the run.
class ProgramSettings final : public WindowSettingsStore {
public:
    QString Odczytaj(const QString& klucz, const QString& domyslnie) override
    {
        if (dmBazaDanych)
            return dmBazaDanych->OdczytajKonfiguracje(klucz, domyslnie);
        // In memory, a key never written and a key written with an empty value both read as the
        // default.
        const QString value = values_.value(klucz.toLower());
        return value.isEmpty() ? domyslnie : value;
    }
    void Zapisz(const QString& klucz, const QString& wartosc) override
    {
        if (dmBazaDanych)
            dmBazaDanych->ZapiszKonfiguracje(klucz, wartosc);
        else
            values_.insert(klucz.toLower(), wartosc);
    }
    QString OdczytajLong(const QString& klucz, const QString& domyslnie) override
    {
        if (dmBazaDanych)
            return dmBazaDanych->OdczytajKonfiguracjeLong(klucz, domyslnie);
        // Unlike Odczytaj, a long value stored empty reads back empty; the default applies only to
        // a key never written.
        return values_.value(klucz.toLower(), domyslnie);
    }
    void ZapiszLong(const QString& klucz, const QString& wartosc) override
    {
        if (dmBazaDanych)
            dmBazaDanych->ZapiszKonfiguracjeLong(klucz, wartosc);
        else
            values_.insert(klucz.toLower(), wartosc);
    }

private:
    QHash<QString, QString> values_;
};

// A function-local static, so the slot exists from its first use, before any store is made.
std::unique_ptr<WindowSettingsStore>& slot()
{
    static std::unique_ptr<WindowSettingsStore> store;
    return store;
}

} // namespace

WindowSettingsStore& UstawieniaOkien()
{
    if (!slot())
        slot() = std::make_unique<ProgramSettings>();
    return *slot();
}

std::unique_ptr<WindowSettingsStore> UstawUstawieniaOkien(std::unique_ptr<WindowSettingsStore> store)
{
    std::unique_ptr<WindowSettingsStore> previous = std::move(slot());
    // A null argument installs a fresh default store, so the slot is never left empty; the
    // previous store goes back to the caller, and is null if no store had been made yet.
    slot() = store ? std::move(store) : std::make_unique<ProgramSettings>();
    return previous;
}

} // namespace davevo
