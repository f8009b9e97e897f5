#include "data/window_settings.h"

#include <QHash>

namespace davevo {

namespace {

class MemorySettings final : public WindowSettingsStore {
public:
    QString Odczytaj(const QString& klucz, const QString& domyslnie) override
    {
        const QString value = values_.value(klucz.toLower());
        return value.isEmpty() ? domyslnie : value;
    }
    void Zapisz(const QString& klucz, const QString& wartosc) override { values_.insert(klucz.toLower(), wartosc); }

private:
    QHash<QString, QString> values_;
};

std::unique_ptr<WindowSettingsStore>& slot()
{
    static std::unique_ptr<WindowSettingsStore> store;
    return store;
}

} // namespace

WindowSettingsStore& UstawieniaOkien()
{
    if (!slot())
        slot() = std::make_unique<MemorySettings>();
    return *slot();
}

std::unique_ptr<WindowSettingsStore> UstawUstawieniaOkien(std::unique_ptr<WindowSettingsStore> store)
{
    std::unique_ptr<WindowSettingsStore> previous = std::move(slot());
    slot() = store ? std::move(store) : std::make_unique<MemorySettings>();
    return previous;
}

} // namespace davevo
