#pragma once

// The calculations read the main window's 1.5% options and its list of
// reports whose first-time defaults were applied through this adapter.

#include "calc/opcje_obliczen.h"
#include "shell/opcje_programu.h"
#include "shell/run_state.h"

namespace davevo {

class OpcjeObliczenGlownej : public OpcjeObliczen {
public:
    OpcjeObliczenGlownej(OpcjeProgramu& opcje, RunState& stan) : opcje_(opcje), stan_(stan) {}

    const OpcjeOPP& opcje() const override;
    void ustawCelFraze(const QString& celFraza, const QString& cel) override;
    QStringList& global_deklaracjeZainicjowanePierwszyRaz() override
    {
        return stan_.global_deklaracjeZainicjowanePierwszyRaz;
    }

private:
    OpcjeProgramu& opcje_;
    RunState& stan_;
    mutable OpcjeOPP kopia_;
};

} // namespace davevo
